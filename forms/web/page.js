// SPDX-License-Identifier: MIT

// What the web backend asks of the page that its own C++ cannot reach through Emscripten's HTML5
// API: pointer events, the canvas's pixels, the error box and the page's own name. The page's
// elements are those of page.html.
mergeInto(LibraryManager.library, {
    // The page's file name, percent-decoded, as a program's file name is its path's last part.
    PageFileName: function () {
        const Path = decodeURIComponent(location.pathname);
        return allocateUTF8(Path.substring(Path.lastIndexOf('/') + 1));
    },

    // The first character as it is, every one after it in lower case by Unicode's rules.
    PageTitleCase: function (Text) {
        const [First = '', ...Rest] = UTF8ToString(Text);
        return allocateUTF8(First + Rest.join('').toLowerCase());
    },

    // A colour, 0x00RRGGBB, as CSS writes it.
    $PageColor: function (Color) {
        return '#' + (Color & 0xFFFFFF).toString(16).padStart(6, '0');
    },

    PageSetUp__deps: ['$PageColor'],
    PageSetUp: function (Caption, Background, HandPointer) {
        const Title = UTF8ToString(Caption);
        document.title = Title;
        document.body.style.background = PageColor(Background);
        const Canvas = document.getElementById('form');
        Canvas.style.cursor = HandPointer ? 'pointer' : 'default';
        Canvas.setAttribute('aria-label', Title);
    },

    // What the canvas shows, in words: its description (#shown) the figures drawn since it was
    // last erased, and the live region (#news) what the latest task drew, put there once the task
    // is over, so that a press is one announcement and not one a figure. While the box is open
    // the rest of the page is inert, and no screen reader hears the region: the news wait until
    // it closes.
    $PageWords: { Shown: [], News: null },
    $PageSayNews__deps: ['$PageWords'],
    $PageSayNews: function () {
        if (PageWords.News === null || document.getElementById('box').open)
            return;
        document.getElementById('news').textContent = PageWords.News.join(' ');
        PageWords.News = null;
    },
    // The news as Update makes them of those so far.
    $PageNews__deps: ['$PageWords', '$PageSayNews'],
    $PageNews: function (Update) {
        if (PageWords.News === null)
            queueMicrotask(PageSayNews);
        PageWords.News = Update(PageWords.News || []);
    },
    $PageShow__deps: ['$PageWords', '$PageNews'],
    $PageShow: function (Sentence) {
        PageWords.Shown.push(Sentence);
        document.getElementById('shown').textContent = PageWords.Shown.join(' ');
        PageNews((News) => News.concat(Sentence));
    },
    PageTellDot__deps: ['$PageShow'],
    PageTellDot: function (X, Y) {
        PageShow(`Dot at ${X}, ${Y}.`);
    },
    PageTellLine__deps: ['$PageShow'],
    PageTellLine: function (FromX, FromY, ToX, ToY) {
        PageShow(`Line from ${FromX}, ${FromY} to ${ToX}, ${ToY}.`);
    },
    // Figures of this task erased were never seen: the erasing is the news, where there was
    // anything to erase.
    PageTellErased__deps: ['$PageWords', '$PageNews'],
    PageTellErased: function () {
        if (PageWords.Shown.length === 0)
            return;
        PageWords.Shown = [];
        document.getElementById('shown').textContent = '';
        PageNews(() => ['Cleared.']);
    },

    // The image in memory as the canvas's image data, made again only when the image moved or
    // memory grew, which gives memory a buffer of its own.
    $PageImage: { Data: null },

    // The image's pixels in Area (Left, Top, Right, Bottom) onto the canvas: its bytes are red,
    // green, blue and alpha as the canvas takes them, so the browser copies them straight from
    // memory, only those of the area.
    PagePut__deps: ['$PageImage'],
    PagePut: function (Pixels, Width, Height, Left, Top, Right, Bottom) {
        if (Right <= Left || Bottom <= Top)
            return;
        let Data = PageImage.Data;
        if (!Data || Data.data.buffer !== HEAPU8.buffer || Data.data.byteOffset !== Pixels ||
            Data.width !== Width || Data.height !== Height) {
            Data = PageImage.Data = new ImageData(
                new Uint8ClampedArray(HEAPU8.buffer, Pixels, Width * Height * 4), Width, Height);
        }
        document.getElementById('form').getContext('2d').putImageData(
            Data, 0, 0, Left, Top, Right - Left, Bottom - Top);
    },

    PageFill__deps: ['$PageColor'],
    PageFill: function (Color) {
        const Canvas = document.getElementById('form');
        const Context = Canvas.getContext('2d');
        Context.fillStyle = PageColor(Color);
        Context.fillRect(0, 0, Canvas.width, Canvas.height);
    },

    // The window's pixels on the device's: each is Scale x Scale device pixels, Scale the device
    // pixel ratio where it is a whole number and 1 elsewhere, so that every device row and column
    // of a figure shows its window pixel, none dropped or doubled. Ratio is the device pixel ratio
    // the window was fitted at.
    $PageGrid: { Ratio: 1, Scale: 1 },

    // The window as many whole pixels as the viewport's device pixels hold, into *Width and
    // *Height. The canvas fills the viewport by page.html's rule, measured so: in device pixels it
    // stays at that size, which the browser maps onto the device's exactly, and at a whole ratio
    // it is the window's size in CSS pixels, a whole number of them, which maps exactly too. A
    // CSS size of a fraction of a pixel would not: the browser rounds it to its layout's unit and
    // scales the canvas a little off, a column or row doubled.
    PageFit__deps: ['$PageGrid', '$PageMeasure'],
    PageFit: function (Width, Height) {
        const Canvas = document.getElementById('form');
        const { Ratio, Scale, Across, Down } = PageMeasure();
        // Elsewhere the rule's again, also after a whole ratio.
        const Size = (Pixels) => (Scale > 1 ? `${Pixels}px` : '');
        Canvas.style.width = Size(Across);
        Canvas.style.height = Size(Down);
        Object.assign(PageGrid, { Ratio, Scale, Across, Down });
        {{{ makeSetValue('Width', 0, 'Across', 'i32') }}};
        {{{ makeSetValue('Height', 0, 'Down', 'i32') }}};
    },

    // The window's grid as the viewport now holds it, the canvas at the viewport's size.
    $PageMeasure: function () {
        const Canvas = document.getElementById('form');
        const Shown = [Canvas.style.width, Canvas.style.height];
        Canvas.style.width = Canvas.style.height = '';
        const Viewport = Canvas.getBoundingClientRect();
        [Canvas.style.width, Canvas.style.height] = Shown;
        const Ratio = devicePixelRatio, Scale = Number.isInteger(Ratio) ? Ratio : 1;
        return { Ratio, Scale, Across: Math.floor(Math.round(Viewport.width * Ratio) / Scale),
                 Down: Math.floor(Math.round(Viewport.height * Ratio) / Scale) };
    },

    // Fit(Window) again at each change of the viewport's size or of the device pixel ratio: a
    // zoom changes the ratio, and not always the viewport's size in CSS pixels.
    // Printing lays the page out for the sheet, at its own size and resolution, and back again:
    // that is no change of the window, and its figures stay.
    PageWatch__deps: ['$PageGrid', '$PageMeasure'],
    PageWatch: function (Window, Fit) {
        const Refit = () => {
            if (matchMedia('print').matches)
                return;
            const Now = PageMeasure();
            if (['Ratio', 'Across', 'Down'].some((Key) => Now[Key] !== PageGrid[Key]))
                {{{ makeDynCall('vi', 'Fit') }}}(Window);
        };
        const WatchRatio = () => matchMedia(`(resolution: ${devicePixelRatio}dppx)`)
            .addEventListener('change', () => { WatchRatio(); Refit(); }, { once: true });
        addEventListener('resize', Refit);
        WatchRatio();
    },

    // Presses of the three buttons, as Press(Window, Button, Keys, X, Y): Button 0 left, 1 middle,
    // 2 right, as the page numbers them; Keys bit 0 Shift, 1 Alt, 2 Ctrl, 3 left, 4 right, 5
    // middle held, 6 the second press of a double click. A mouse's come as mousedown, which comes
    // for each button pressed, also while another is held, and counts the clicks: an even count is
    // the second press of a double click, as the desktop's window systems start counting anew
    // after one. A finger's or a pen's come as pointerdown, whose default, once prevented, makes
    // no mouse press of it as well. A press goes to the window pixel under the pointer
    // ($PageGrid), from the pointer's CSS position to a fraction of a pixel: a mouse event's is
    // whole CSS pixels in some browsers, so a mouse press takes that of the pointer event just
    // before it, its pointerdown or, for another button while one is held, its pointermove.
    PageListen__deps: ['$PageGrid'],
    PageListen: function (Window, Press) {
        const Canvas = document.getElementById('form');
        let Pointer = null;
        const Take = (Event, Double, At) => {
            if (Event.button < 0 || Event.button > 2)
                return;
            Event.preventDefault();
            const Rect = Canvas.getBoundingClientRect();
            const Keys = (Event.shiftKey ? 1 : 0) | (Event.altKey ? 2 : 0) |
                         (Event.ctrlKey ? 4 : 0) | (Event.buttons & 1 ? 8 : 0) |
                         (Event.buttons & 2 ? 16 : 0) | (Event.buttons & 4 ? 32 : 0) |
                         (Double ? 64 : 0);
            const Pixel = (Css) => Math.floor(Css * PageGrid.Ratio / PageGrid.Scale);
            {{{ makeDynCall('viiiii', 'Press') }}}(Window, Event.button, Keys,
                Pixel(At.clientX - Rect.left), Pixel(At.clientY - Rect.top));
        };
        const Keep = (Event) => {
            if (Event.pointerType === 'mouse')
                Pointer = Event;
        };
        Canvas.addEventListener('pointermove', Keep);
        Canvas.addEventListener('mousedown', (Event) => {
            const Near = Pointer && Math.abs(Pointer.clientX - Event.clientX) < 1 &&
                         Math.abs(Pointer.clientY - Event.clientY) < 1;
            Take(Event, Event.detail > 0 && Event.detail % 2 === 0, Near ? Pointer : Event);
        });
        Canvas.addEventListener('pointerdown', (Event) => {
            Keep(Event);
            if (Event.pointerType !== 'mouse')
                Take(Event, false, Event);
        });
        Canvas.addEventListener('contextmenu', (Event) => Event.preventDefault());
    },

    // The modal box: the rest of the page takes no input until it is closed, by its button (Return
    // or Space, as it has the focus), or by Escape. What the box said is news too.
    PageErrorBox__deps: ['$PageNews', '$PageSayNews'],
    PageErrorBox: function (Caption, Text) {
        const Said = UTF8ToString(Text);
        document.getElementById('box-caption').textContent = UTF8ToString(Caption);
        document.getElementById('box-text').textContent = Said;
        const Box = document.getElementById('box');
        Box.addEventListener('close', PageSayNews, { once: true });
        PageNews((News) => News.concat(`Error: ${Said}`));
        Box.showModal();
        document.getElementById('box-ok').focus();
    },
});
