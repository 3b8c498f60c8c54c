// SPDX-License-Identifier: MIT

#include "forms/application_texts.h"

#include <algorithm>
#include <cstdint>

namespace forms {

std::string_view ExecutableStem(std::string_view Path) {
    const size_t Slash = Path.find_last_of('/');
    const std::string_view Name = Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
    return Name.substr(0, Name.find('.'));
}

std::string ErrorBoxText(std::string_view Message) {
    std::string Text(Message);
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    return Text;
}

namespace {

// The length of the valid UTF-8 sequence at the start of Text that encodes no control character,
// or 0 if there is none there.
size_t PrintableSequence(std::string_view Text) {
    const auto Byte = [&](size_t Index) { return static_cast<uint8_t>(Text[Index]); };
    const uint8_t Lead = Byte(0);
    if (Lead < 0x80)
        return Lead >= 0x20 && Lead != 0x7F && Lead != '\\' ? 1 : 0;
    const size_t Length = Lead >= 0xC2 && Lead <= 0xDF   ? 2
                          : Lead >= 0xE0 && Lead <= 0xEF ? 3
                          : Lead >= 0xF0 && Lead <= 0xF4 ? 4
                                                         : 0;
    if (Length == 0 || Text.size() < Length)
        return 0;
    uint32_t Code = Lead & (0x7F >> Length);
    for (size_t Index = 1; Index < Length; ++Index) {
        if ((Byte(Index) & 0xC0) != 0x80)
            return 0;
        Code = Code << 6 | (Byte(Index) & 0x3F);
    }
    // Overlong forms, surrogates, beyond the last code point, and the C1 controls.
    constexpr uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Smallest[Length] || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF ||
        Code <= 0x9F)
        return 0;
    return Length;
}

} // namespace

std::string Printable(std::string_view Text) {
    // An escape, the longest, takes four characters for a byte.
    std::string Result(4 * Text.size(), '\0');
    Result.resize(PrintableInto(Text, Result));
    return Result;
}

size_t PrintableInto(std::string_view Text, std::span<char> Buffer) {
    size_t Written = 0;
    while (!Text.empty()) {
        constexpr char Digits[] = "0123456789ABCDEF";
        const auto Byte = static_cast<uint8_t>(Text[0]);
        const char Escape[] = {'\\', 'x', Digits[Byte >> 4], Digits[Byte & 0xF]};
        const size_t Length = PrintableSequence(Text);
        const std::string_view Piece =
            Length > 0 ? Text.substr(0, Length) : std::string_view(Escape, sizeof Escape);
        if (Piece.size() > Buffer.size() - Written)
            break;
        Piece.copy(Buffer.data() + Written, Piece.size());
        Written += Piece.size();
        Text.remove_prefix(std::max<size_t>(Length, 1));
    }
    return Written;
}

std::string ProgramLine(std::string_view ProgramName, std::string_view Text) {
    std::string Line(ProgramName);
    Line += ": ";
    Line += Text;
    return Printable(Line) + '\n';
}

} // namespace forms
