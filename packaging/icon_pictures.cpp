// SPDX-License-Identifier: MIT

// Writes the icon's pictures, PNG files, as the C++ source of the program's ProgramIcon
// (window/program_icon.h): ready pixels, so that the program decodes nothing as it starts.
//   icon_pictures OUTPUT PICTURE...

#include <QImage>
#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pictures OUTPUT PICTURE...\n");
        return 2;
    }
    std::ofstream Source(argv[1]);
    Source << "// Made from the icon's pictures by packaging/icon_pictures.cpp.\n\n"
              "#include \"program_icon.h\"\n\n"
              "namespace {\n\nconstexpr uint32_t Pictures[] = {\n";
    for (int Argument = 2; Argument < argc; ++Argument) {
        const QImage Picture = QImage(QString::fromLocal8Bit(argv[Argument]), "PNG")
                                   .convertToFormat(QImage::Format_ARGB32);
        if (Picture.isNull()) {
            std::fprintf(stderr, "icon_pictures: cannot read %s\n", argv[Argument]);
            return 1;
        }
        Source << Picture.width() << ", " << Picture.height() << ",\n" << std::hex;
        for (int Y = 0; Y < Picture.height(); ++Y) {
            const auto* Row = reinterpret_cast<const QRgb*>(Picture.constScanLine(Y));
            for (int X = 0; X < Picture.width(); ++X)
                Source << "0x" << Row[X] << (X % 8 == 7 ? ",\n" : ", ");
        }
        Source << std::dec << "\n";
    }
    Source << "};\n\n} // namespace\n\nextern const std::span<const uint32_t> "
              "ProgramIcon(Pictures);\n";
    return Source.good() ? 0 : 1;
}
