// SPDX-License-Identifier: MIT

// The page in the browser engine TRIANGLE_ENGINE names (engine.mjs) with real pointer input, its
// canvas's pixels read back and compared with the pictures the Linux build's construction draws
// for the same presses (TRIANGLE_PICTURES, written by web_pictures). TRIANGLE_PAGE is the page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { inflateSync } from 'node:zlib';
import { ExpectPicture } from './canvas_picture.mjs';
import { ChangeDeviceScale, Lacks, Launch, PointerPress } from './engine.mjs';

const PagePath = process.env.TRIANGLE_PAGE;
const Expected = JSON.parse(readFileSync(process.env.TRIANGLE_PICTURES, 'utf8'));
const Viewport = { width: Expected.width, height: Expected.height };
const [FirstCycle] = Expected.cycles;
const Blank = FirstCycle.steps[3].picture; // after the clearing press

let Browser;
before(async () => {
    Browser = await Launch();
});
after(async () => Browser.close());

// The page in a context of its own, once its window is set up: titled, its canvas at the
// viewport's size. Its listeners are in place by then, set up in the same task.
// Address is one to open in place of Path's.
async function OpenPage({ Path = PagePath, Address, Size = Viewport, DeviceScaleFactor = 1,
                          HasTouch = false, JavaScriptEnabled = true, InitScript } = {}) {
    const Page = await Browser.newPage({ viewport: Size, hasTouch: HasTouch,
                                         deviceScaleFactor: DeviceScaleFactor,
                                         javaScriptEnabled: JavaScriptEnabled });
    const Requests = Lacks.Requests ? null : [];
    if (Requests)
        Page.on('request', (Request) => Requests.push(Request.url()));
    if (InitScript)
        await Page.addInitScript(InitScript);
    await Page.goto(Address ?? pathToFileURL(Path).href);
    Page.Requests = Requests;
    return Page;
}

async function OpenStartedPage(Options) {
    const Page = await OpenPage(Options);
    await Page.waitForFunction(() => document.title !== '' &&
                                     document.getElementById('form').width === innerWidth);
    return Page;
}

async function Press(Page, [X, Y], Button = 'left') {
    await Page.mouse.click(X + 0.5, Y + 0.5, { button: Button });
}

// The table's vertical side pressed: its second vertex opens the error box.
async function OpenBoxByAVerticalSide(Page) {
    const [A, B] = Expected.vertical;
    await Press(Page, A.at);
    await Press(Page, B.at);
}

async function BoxState(Page) {
    return Page.evaluate(() => {
        const Box = document.getElementById('box');
        return { Open: Box.open, Modal: Box.matches(':modal'),
                 Caption: document.getElementById('box-caption').textContent,
                 Text: document.getElementById('box-text').textContent,
                 Focused: document.activeElement?.id };
    });
}

async function ExpectBoxClosed(Page, When) {
    await Page.waitForFunction(() => !document.getElementById('box').open);
    assert.equal((await BoxState(Page)).Open, false, When);
}

// A press of each step of a scenario, its box dismissed with Return, its picture compared.
async function PressSteps(Page, Steps, Name) {
    for (const [Number, Step] of Steps.entries()) {
        const When = `${Name}, after press ${Number + 1} at (${Step.at})`;
        await Press(Page, Step.at);
        const Box = await BoxState(Page);
        assert.equal(Box.Open, Step.box !== null, `${When}: the box`);
        if (Step.box !== null) {
            assert.equal(Box.Text, Step.box, When);
            await Page.keyboard.press('Enter');
            await ExpectBoxClosed(Page, When);
        }
        await ExpectPicture(Page, Step.picture, When);
    }
}

test('starts titled, on the button face, with the hand pointer and no text', async (t) => {
    const Page = await OpenStartedPage();
    assert.equal(await Page.title(), 'Triangle');
    await ExpectPicture(Page, Blank, 'at start');
    const Shown = await Page.evaluate(() => ({
        Cursor: getComputedStyle(document.elementFromPoint(106, 38)).cursor,
        Background: getComputedStyle(document.body).backgroundColor,
        Text: document.body.innerText.trim(),
    }));
    assert.deepEqual(Shown, { Cursor: 'pointer', Background: 'rgb(239, 239, 239)', Text: '' });
    if (Lacks.Requests)
        t.diagnostic(`not checked that the page makes no request: ${Lacks.Requests}`);
    else
        assert.deepEqual(Page.Requests, [pathToFileURL(PagePath).href], 'no request but the page');
});

test('each triangle of the table, then the clearing press', async () => {
    const Page = await OpenStartedPage();
    for (const Cycle of Expected.cycles)
        await PressSteps(Page, Cycle.steps, Cycle.name);
});

test('the right and middle buttons count like the left', async () => {
    const Page = await OpenStartedPage();
    const Buttons = ['right', 'middle', 'right', 'middle'];
    for (const [Number, Step] of FirstCycle.steps.entries()) {
        await Press(Page, Step.at, Buttons[Number]);
        await ExpectPicture(Page, Step.picture, `press ${Number + 1} with the ${Buttons[Number]}`);
    }
});

test('both presses of a double click count', async () => {
    const Page = await OpenStartedPage();
    const [A, B, C] = FirstCycle.steps;
    await Press(Page, A.at);
    await Press(Page, B.at);
    await Page.mouse.dblclick(C.at[0] + 0.5, C.at[1] + 0.5);
    await ExpectPicture(Page, Blank, 'after the double click: C, then the clearing press');
    // Had the second press been lost, this one would clear instead of being a new A.
    await Press(Page, A.at);
    await ExpectPicture(Page, A.picture, 'the next A');
});

// The desktop suites' label presses: every label point and a double click on Label5 before
// each press of a cycle, then the next cycle's A, the label presses and its B.
for (const Cycle of Expected.labels.cycles) {
    test(`presses on Label5 and Label6 draw nothing and do not count: ${Cycle.name}`, async () => {
        const Page = await OpenStartedPage();
        const PressLabels = async () => {
            for (const At of Expected.labels.points)
                await Press(Page, At);
            await Page.mouse.dblclick(106.5, 38.5);
        };
        const [A, B, C, Clearing, NextA, NextB] = Cycle.steps;
        for (const [Number, Step] of [A, B, C, Clearing].entries()) {
            await PressLabels();
            await Press(Page, Step.at);
            await ExpectPicture(Page, Step.picture, `press ${Number + 1} after the label presses`);
        }
        await Press(Page, NextA.at);
        await PressLabels();
        await Press(Page, NextB.at);
        await ExpectPicture(Page, NextB.picture, 'the next A and B around the label presses');
    });
}

test('a finger\'s tap and a pen\'s press count like the mouse\'s',
     { skip: Lacks.Touch ?? Lacks.Pen }, async () => {
    const Page = await OpenStartedPage({ HasTouch: true });
    const [A, B, C, Clearing] = FirstCycle.steps;
    await Page.touchscreen.tap(A.at[0] + 0.5, A.at[1] + 0.5);
    await ExpectPicture(Page, A.picture, 'A tapped');
    await PointerPress(Page, B.at[0] + 0.5, B.at[1] + 0.5, { PointerType: 'pen' });
    await ExpectPicture(Page, B.picture, 'B with the pen');
    await Page.touchscreen.tap(C.at[0] + 0.5, C.at[1] + 0.5);
    await ExpectPicture(Page, C.picture, 'C tapped');
    await Press(Page, Clearing.at);
    await ExpectPicture(Page, Clearing.picture, 'the clearing press with the mouse');
});

// Another tab in front and this one back: the figures stay and the cycle goes on. Headless
// Chromium keeps every page's visibilityState "visible" meanwhile, so a page really hidden is
// not reached here.
test('a tab in the background and back in front keeps the figures', async () => {
    const Page = await OpenStartedPage();
    const [A, B, C, Clearing] = FirstCycle.steps;
    for (const Step of [A, B])
        await Press(Page, Step.at);
    const Other = await Page.context().newPage();
    await Other.goto('about:blank');
    await Other.bringToFront();
    await Other.mouse.click(C.at[0] + 0.5, C.at[1] + 0.5);
    await Page.bringToFront();
    await ExpectPicture(Page, B.picture, 'back in front, the press on the other tab not taken');
    await Other.close();
    await Press(Page, C.at);
    await ExpectPicture(Page, C.picture, 'C');
    await Press(Page, Clearing.at);
    await ExpectPicture(Page, Clearing.picture, 'the clearing press');
});

test('a vertical side: the error box, modal, and the cycle goes on', async () => {
    const Page = await OpenStartedPage();
    const [A, B, C, Clearing] = Expected.vertical;
    await Press(Page, A.at);
    await Press(Page, B.at);
    const Box = await BoxState(Page);
    assert.deepEqual(Box, { Open: true, Modal: true, Caption: 'triangle', Text: B.box,
                            Focused: 'box-ok' });
    const Labelled = await Page.evaluate(() => {
        const Box = document.getElementById('box');
        return [Box.getAttribute('role'), Box.getAttribute('aria-labelledby'),
                Box.getAttribute('aria-describedby')];
    });
    assert.deepEqual(Labelled, ['alertdialog', 'box-caption', 'box-text']);
    // While it is open, presses elsewhere reach nothing.
    await Press(Page, [900, 700]);
    await Press(Page, [50, 800], 'right');
    await ExpectPicture(Page, B.picture, 'presses while the box is open');
    await Page.keyboard.press('Enter');
    await ExpectBoxClosed(Page, 'Return');
    await Press(Page, C.at);
    assert.equal((await BoxState(Page)).Text, C.box);
    await Page.click('#box-ok');
    await ExpectBoxClosed(Page, 'a click on OK');
    await ExpectPicture(Page, C.picture, 'after C');
    await Press(Page, Clearing.at);
    await ExpectPicture(Page, Clearing.picture, 'the clearing press');
});

for (const Key of ['Space', 'Escape']) {
    test(`${Key} dismisses the error box`, async () => {
        const Page = await OpenStartedPage();
        const [A, B, C] = Expected.vertical;
        await Press(Page, A.at);
        await Press(Page, B.at);
        await Page.keyboard.press(Key);
        await ExpectBoxClosed(Page, Key);
        await Press(Page, C.at);
        assert.equal((await BoxState(Page)).Open, true, 'the next press is handled');
    });
}

test('the browser\'s own menu opens neither on the box nor around it',
     { skip: Lacks.ContextMenuKey }, async () => {
    const Page = await OpenStartedPage();
    await OpenBoxByAVerticalSide(Page);
    await Page.evaluate(() => {
        window.Menus = [];
        addEventListener('contextmenu', (Event) => Menus.push(Event.defaultPrevented));
    });
    const Menus = [
        ['its caption', () => Page.click('#box-caption', { button: 'right' })],
        ['its text', () => Page.click('#box-text', { button: 'right' })],
        ['its icon', () => Page.click('#box-icon', { button: 'right' })],
        ['OK', () => Page.click('#box-ok', { button: 'right' })],
        ['the menu key', () => Page.keyboard.press('ContextMenu')],
        ['around the box', () => Press(Page, [50, 800], 'right')],
    ];
    for (const [, Open] of Menus)
        await Open();
    assert.deepEqual(await Page.evaluate(() => Menus), Menus.map(() => true),
                     `the menu's default prevented: ${Menus.map(([Name]) => Name).join(', ')}`);
    assert.equal((await BoxState(Page)).Open, true, 'the box stays open');
});

// The box within the viewport, its caption and OK in it and its text across it, wrapped, and OK
// taking a real click where it shows.
for (const { Name, Size = Viewport, FileName = 'triangle.html', Skip } of [
    { Name: 'a caption of one long word', FileName: `${'a'.repeat(200)}.html` },
    { Name: 'a viewport of 200 x 120', Size: { width: 200, height: 120 },
      Skip: Lacks.TinyViewport },
]) {
    test(`the box fits: ${Name}`, { skip: Skip }, async () => {
        const Directory = mkdtempSync(join(tmpdir(), 'triangle-page-'));
        const Renamed = join(Directory, FileName);
        copyFileSync(PagePath, Renamed);
        const Page = await OpenStartedPage({ Path: Renamed, Size });
        // A vertical side below the labels, within the smallest viewport.
        await Press(Page, [100, 60]);
        await Press(Page, [100, 100]);
        const Box = await BoxState(Page);
        assert.deepEqual([Box.Open, Box.Text], [true, Expected.vertical[1].box]);
        const Placed = await Page.evaluate(() => {
            const Rect = (Id) => {
                const { left, top, right, bottom } =
                    document.getElementById(Id).getBoundingClientRect();
                return { Left: left, Top: top, Right: right, Bottom: bottom };
            };
            const Overflow = (Id) => {
                const Element = document.getElementById(Id);
                return Element.scrollWidth - Element.clientWidth;
            };
            return { Box: Rect('box'), Caption: Rect('box-caption'), Text: Rect('box-text'),
                     Ok: Rect('box-ok'), Overflows: [Overflow('box-caption'), Overflow('box-text')],
                     Viewport: { Left: 0, Top: 0, Right: innerWidth, Bottom: innerHeight } };
        });
        const Within = (Inner, Outer) => Inner.Left >= Outer.Left && Inner.Top >= Outer.Top &&
                                         Inner.Right <= Outer.Right && Inner.Bottom <= Outer.Bottom;
        const Shown = JSON.stringify(Placed);
        assert.ok(Within(Placed.Box, Placed.Viewport), `the box in the viewport: ${Shown}`);
        for (const Part of ['Caption', 'Ok'])
            assert.ok(Within(Placed[Part], Placed.Box), `${Part} in the box: ${Shown}`);
        assert.ok(Placed.Text.Left >= Placed.Box.Left && Placed.Text.Right <= Placed.Box.Right,
                  `the text across the box: ${Shown}`);
        assert.deepEqual(Placed.Overflows, [0, 0], 'neither the caption nor the text overflows');
        await Page.mouse.click((Placed.Ok.Left + Placed.Ok.Right) / 2,
                               (Placed.Ok.Top + Placed.Ok.Bottom) / 2);
        await ExpectBoxClosed(Page, 'a click on OK where it shows');
    });
}

// Print media kept on, which a real print never does, takes the focus off the box's button as it
// leaves the box out: the focus after a print is the next test's.
test('in print media the open box is left out, and it is back on the screen after',
     { skip: Lacks.Print }, async () => {
    const Page = await OpenStartedPage();
    await OpenBoxByAVerticalSide(Page);
    const Shown = () => Page.locator('#box').isVisible();
    await Page.emulateMedia({ media: 'print' });
    assert.equal(await Shown(), false, 'in print');
    await Page.emulateMedia({ media: 'screen' });
    assert.equal(await Shown(), true, 'on the screen');
    const Box = await BoxState(Page);
    assert.deepEqual([Box.Open, Box.Modal], [true, true]);
});

// The sheets of a PDF as Chromium writes it, with direct dictionaries and lengths and each page's
// content in one deflated stream: each sheet's size in points and what its content paints, in
// order: an image (its dictionary, its deflated pixels and the rectangle it covers, in points from
// the sheet's bottom left), or another operator that paints.
function PrintedSheets(Pdf) {
    const Text = Pdf.toString('latin1');
    const Objects = new Map();
    for (const Header of Text.matchAll(/(\d+) 0 obj\s*<</g)) {
        const Start = Header.index + Header[0].length - 2;
        let End = Start + 2;
        for (let Depth = 1; Depth > 0;) {
            const Bracket = ['<<', '>>'].find((Pair) => Text.startsWith(Pair, End));
            Depth += Bracket === '<<' ? 1 : Bracket === '>>' ? -1 : 0;
            End += Bracket ? 2 : 1;
        }
        const Dictionary = Text.slice(Start, End);
        const Stream = /^\s*stream\r?\n/.exec(Text.slice(End, End + 10));
        const Begin = End + (Stream?.[0].length ?? 0);
        const Length = Number(/\/Length\s+(\d+)/.exec(Dictionary)?.[1]);
        Objects.set(Header[1], { Dictionary, Data: Stream && Pdf.subarray(Begin, Begin + Length) });
    }
    const Painting = new Set(['f', 'F', 'f*', 'B', 'B*', 'b', 'b*', 'S', 's', 'sh', 'Tj', 'TJ',
                              "'", '"', 'BI']);
    const Pages = [...Objects.values()].filter(
        ({ Dictionary }) => /\/Type\s*\/Page\b/.test(Dictionary));
    return Pages.map(({ Dictionary }) => {
        const [, , Width, Height] =
            /\/MediaBox\s*\[([^\]]*)\]/.exec(Dictionary)[1].trim().split(/\s+/).map(Number);
        const XObjects = /\/XObject\s*<<([^>]*)>>/.exec(Dictionary)?.[1] ?? '';
        const Named = new Map(Array.from(XObjects.matchAll(/\/(\S+)\s+(\d+) 0 R/g),
                                         ([, Name, Number]) => [Name, Objects.get(Number)]));
        const Contents = Objects.get(/\/Contents\s+(\d+) 0 R/.exec(Dictionary)[1]);
        const Tokens = inflateSync(Contents.Data).toString('latin1')
                           .match(/\/[^\s/[\]()<>]+|\([^)]*\)|<[^>]*>|[^\s/[\]()<>]+/g);
        const Paints = [], Saved = [];
        let Matrix = [1, 0, 0, 1, 0, 0], Operands = [];
        for (const Token of Tokens) {
            if (/^[-+.\d/(<]/.test(Token)) {
                Operands.push(Token);
                continue;
            }
            if (Token === 'q')
                Saved.push(Matrix);
            else if (Token === 'Q')
                Matrix = Saved.pop();
            else if (Token === 'cm') {
                const [A, B, C, D, E, F] = Operands.map(Number);
                const [M0, M1, M2, M3, M4, M5] = Matrix;
                Matrix = [A * M0 + B * M2, A * M1 + B * M3, C * M0 + D * M2, C * M1 + D * M3,
                          E * M0 + F * M2 + M4, E * M1 + F * M3 + M5];
            } else if (Token === 'Do') {
                const Object = Named.get(Operands[0].slice(1));
                const [A, B, C, D, E, F] = Matrix;
                Paints.push(/\/Subtype\s*\/Image/.test(Object.Dictionary) && B === 0 && C === 0
                    ? { Image: Object, Left: Math.min(E, E + A), Right: Math.max(E, E + A),
                        Bottom: Math.min(F, F + D), Top: Math.max(F, F + D) }
                    : { Operator: Token });
            } else if (Painting.has(Token))
                Paints.push({ Operator: Token });
            Operands = [];
        }
        return { Width, Height, Paints };
    });
}

// Printed, the canvas is one image, its pixels as they are, as large as the sheet takes at their
// aspect, and nothing else is painted. After it, the page is as before, an open box too.
for (const [Name, Steps, Sheet] of [
    ['a triangle on a sheet narrower than it', FirstCycle.steps.slice(0, 3), { format: 'A4' }],
    ['a triangle on a sheet wider than it', FirstCycle.steps.slice(0, 3),
     { format: 'Tabloid', landscape: true }],
    ['the box open', Expected.vertical.slice(0, 2), { format: 'A4' }],
]) {
    test(`printed, the figures keep their aspect: ${Name}`, { skip: Lacks.Print }, async () => {
        const Page = await OpenStartedPage();
        for (const Step of Steps)
            await Press(Page, Step.at);
        const Picture = Steps.at(-1).picture;
        const Before = await BoxState(Page);
        const Sheets = PrintedSheets(await Page.pdf(Sheet));
        assert.deepEqual(await BoxState(Page), Before, 'the box after the print');
        await ExpectPicture(Page, Picture, 'on the screen after the print');

        assert.equal(Sheets.length, 1, 'one sheet');
        const [{ Width, Height, Paints }] = Sheets;
        assert.deepEqual(Paints.map((Paint) => Paint.Operator ?? 'the image'), ['the image'],
                         'what the sheet paints');
        const [{ Image, Left, Right, Bottom, Top }] = Paints;
        const Pixels = ['Width', 'Height'].map(
            (Key) => Number(new RegExp(`/${Key}\\s+(\\d+)`).exec(Image.Dictionary)[1]));
        assert.deepEqual(Pixels, [Viewport.width, Viewport.height], 'the image\'s pixels');
        const Rgb = inflateSync(Image.Data);
        const Want = new Uint32Array(inflateSync(Buffer.from(Picture, 'base64')).buffer);
        let Differing = 0;
        for (const [At, Pixel] of Want.entries())
            Differing += Rgb.readUIntBE(At * 3, 3) !== (Pixel & 0xFFFFFF);
        assert.equal(Differing, 0, 'the image\'s pixels that differ from the picture');

        const Shown = `${Right - Left} x ${Top - Bottom} at (${Left}, ${Bottom}) on ${Width} x ` +
                      `${Height}`;
        assert.ok(Math.abs((Right - Left) / (Top - Bottom) - Viewport.width / Viewport.height) <
                  0.01, `the aspect: ${Shown}`);
        assert.ok(Left > -0.5 && Bottom > -0.5 && Right < Width + 0.5 && Top < Height + 0.5,
                  `on the sheet: ${Shown}`);
        assert.ok(Math.max((Right - Left) / Width, (Top - Bottom) / Height) > 0.99,
                  `as large as the sheet takes: ${Shown}`);
    });
}

test('the title comes from the page\'s file name', async () => {
    const Directory = mkdtempSync(join(tmpdir(), 'triangle-page-'));
    const Renamed = join(Directory, 'GRÜN.Page.html');
    copyFileSync(PagePath, Renamed);
    const Page = await OpenStartedPage({ Path: Renamed });
    await OpenBoxByAVerticalSide(Page);
    assert.equal((await BoxState(Page)).Caption, 'Grün');
});

test('resizing the viewport erases the figures; the cycle goes on', async () => {
    const Page = await OpenStartedPage();
    const [A, B, C] = FirstCycle.steps;
    for (const Step of [A, B, C])
        await Press(Page, Step.at);
    // The page fires resize at its next frame, after the viewport has changed: each size is
    // waited for on the canvas, or the picture could be read before any resize reached it.
    for (const Size of [{ width: 1000, height: 700 }, Viewport]) {
        await Page.setViewportSize(Size);
        await Page.waitForFunction((Width) => document.getElementById('form').width === Width,
                                   Size.width);
    }
    await ExpectPicture(Page, Blank, 'after the resize');
    await Press(Page, [600, 600]);
    await ExpectPicture(Page, Blank, 'the clearing press');
    await Press(Page, A.at);
    await ExpectPicture(Page, A.picture, 'the next A');
});

test('at a device pixel ratio of 2 it works in CSS pixels', async () => {
    const Page = await OpenStartedPage({ DeviceScaleFactor: 2 });
    const Rendering = await Page.evaluate(
        () => getComputedStyle(document.getElementById('form')).imageRendering);
    assert.equal(Rendering, 'pixelated');
    await PressSteps(Page, FirstCycle.steps, 'at ratio 2');
});

// The device pixel ratios of screens and zooms, each with the window the page makes of a 640 x 480
// viewport: each window pixel is Scale x Scale device pixels, Scale the ratio where it is a whole
// number and 1 elsewhere, and the window as many such pixels as fit.
const Ratios = [
    { Ratio: 0.5, Scale: 1, Window: [320, 240] },
    { Ratio: 0.75, Scale: 1, Window: [480, 360] },
    { Ratio: 0.9, Scale: 1, Window: [576, 432] },
    { Ratio: 1, Scale: 1, Window: [640, 480] },
    { Ratio: 1.25, Scale: 1, Window: [800, 600] },
    { Ratio: 1.5, Scale: 1, Window: [960, 720] },
    { Ratio: 2, Scale: 2, Window: [640, 480] },
    { Ratio: 2.25, Scale: 1, Window: [1440, 1080] },
    { Ratio: 3, Scale: 3, Window: [640, 480] },
];
const Black = 0x000000, Green = 0x008000, Red = 0xFF0000;

// A screenshot's PNG (8 bits a sample, RGB or RGBA, not interlaced) as Width, Height and
// Pixel(X, Y), 0xRRGGBB.
function DecodePng(Png) {
    let Header, Packed = [];
    for (let At = 8; At < Png.length;) {
        const Length = Png.readUInt32BE(At), Type = Png.toString('latin1', At + 4, At + 8);
        const Data = Png.subarray(At + 8, At + 8 + Length);
        if (Type === 'IHDR')
            Header = { Width: Data.readUInt32BE(0), Height: Data.readUInt32BE(4), Depth: Data[8],
                       Colour: Data[9], Interlace: Data[12] };
        else if (Type === 'IDAT')
            Packed.push(Data);
        At += 12 + Length;
    }
    const { Width, Height, Depth, Colour, Interlace } = Header;
    assert.ok(Depth === 8 && (Colour === 2 || Colour === 6) && Interlace === 0,
              `a PNG of depth ${Depth}, colour type ${Colour}, interlace ${Interlace}`);
    const Bytes = Colour === 6 ? 4 : 3, Stride = Width * Bytes;
    const Filtered = inflateSync(Buffer.concat(Packed)), Samples = new Uint8Array(Stride * Height);
    for (let Y = 0; Y < Height; ++Y) {
        const Filter = Filtered[Y * (Stride + 1)], Row = Y * Stride;
        for (let X = 0; X < Stride; ++X) {
            const Left = X >= Bytes ? Samples[Row + X - Bytes] : 0;
            const Up = Y > 0 ? Samples[Row - Stride + X] : 0;
            const UpLeft = X >= Bytes && Y > 0 ? Samples[Row - Stride + X - Bytes] : 0;
            const Guess = Left + Up - UpLeft, ToLeft = Math.abs(Guess - Left);
            const ToUp = Math.abs(Guess - Up), ToUpLeft = Math.abs(Guess - UpLeft);
            const Paeth = ToLeft <= ToUp && ToLeft <= ToUpLeft ? Left : ToUp <= ToUpLeft ? Up : UpLeft;
            const Predicted = [0, Left, Up, (Left + Up) >> 1, Paeth][Filter];
            Samples[Row + X] = Filtered[Y * (Stride + 1) + 1 + X] + Predicted;
        }
    }
    return { Width, Height, Pixel: (X, Y) => {
        const At = (Y * Width + X) * Bytes;
        return Samples[At] << 16 | Samples[At + 1] << 8 | Samples[At + 2];
    } };
}

// Each colour's pixels, as a count and a bounding box [Left, Top, Right, Bottom], keyed by
// 0xRRGGBB: of the canvas's image in window pixels, or of a screenshot in device pixels.
function Tally(Width, Height, Pixel) {
    const Colours = new Map();
    for (let Y = 0; Y < Height; ++Y)
        for (let X = 0; X < Width; ++X) {
            const Colour = Pixel(X, Y);
            const Found = Colours.get(Colour);
            if (!Found) {
                Colours.set(Colour, { Count: 1, Box: [X, Y, X + 1, Y + 1] });
                continue;
            }
            ++Found.Count;
            const Box = Found.Box;
            [Box[0], Box[1]] = [Math.min(Box[0], X), Math.min(Box[1], Y)];
            [Box[2], Box[3]] = [Math.max(Box[2], X + 1), Math.max(Box[3], Y + 1)];
        }
    return Colours;
}

async function CanvasTally(Page) {
    const { Width, Height, Data } = await Page.evaluate(() => {
        const Canvas = document.getElementById('form');
        const Image = Canvas.getContext('2d').getImageData(0, 0, Canvas.width, Canvas.height);
        let Text = '';
        for (let At = 0; At < Image.data.length; At += 0x8000)
            Text += String.fromCharCode(...Image.data.subarray(At, At + 0x8000));
        return { Width: Canvas.width, Height: Canvas.height, Data: btoa(Text) };
    });
    const Bytes = Buffer.from(Data, 'base64');
    return Tally(Width, Height, (X, Y) => Bytes.readUInt32BE((Y * Width + X) * 4) >>> 8);
}

async function Screenshot(Page) {
    const Shot = DecodePng(await Page.screenshot());
    return { ...Shot, Colours: Tally(Shot.Width, Shot.Height, Shot.Pixel) };
}

// A line of Colour one window pixel wide, drawn across the window's columns (ByColumn) or rows
// From to To: each device column (or row) of those has one run of its pixels, Scale long, and no
// other device column (or row) has any.
function ExpectLine(Shot, Colour, ByColumn, [From, To], Scale, When) {
    const [Lines, Length] = ByColumn ? [Shot.Width, Shot.Height] : [Shot.Height, Shot.Width];
    const Blank = [], Uneven = [];
    for (let Line = 0; Line < Lines; ++Line) {
        const Runs = [];
        for (let At = 0; At < Length; ++At)
            if (Shot.Pixel(ByColumn ? Line : At, ByColumn ? At : Line) === Colour) {
                if (Runs.length > 0 && Runs.at(-1).End === At)
                    ++Runs.at(-1).End;
                else
                    Runs.push({ Start: At, End: At + 1 });
            }
        const Crossed = Line >= From * Scale && Line < To * Scale;
        if (Crossed && Runs.length === 0)
            Blank.push(Line);
        else if (Crossed ? Runs.length > 1 || Runs[0].End - Runs[0].Start !== Scale : Runs.length > 0)
            Uneven.push(Line);
    }
    const Name = ByColumn ? 'columns' : 'rows';
    assert.deepEqual({ Blank: Blank.length, Uneven: Uneven.length }, { Blank: 0, Uneven: 0 },
                     `${When}: of ${(To - From) * Scale} device ${Name}, blank ${Blank.length} ` +
                     `(first ${Blank[0]}), not one run of ${Scale} ${Uneven.length} ` +
                     `(first ${Uneven[0]})`);
}

// The only dot, pressed at window pixel At: in its box on the canvas.
async function ExpectCanvasDot(Page, At, When) {
    const Dot = (await CanvasTally(Page)).get(Black);
    assert.deepEqual(Dot?.Box, [At[0] - 3, At[1] - 3, At[0] + 3, At[1] + 3],
                     `${When}: the dot's box`);
    return Dot;
}

// The only dot, pressed at window pixel At: on the canvas in its box, on the screen as Scale x
// Scale device pixels for each of its window pixels.
async function ExpectDot(Page, At, Scale, When) {
    const Dot = await ExpectCanvasDot(Page, At, When);
    const Shown = (await Screenshot(Page)).Colours.get(Black);
    assert.deepEqual(Shown, { Count: Dot.Count * Scale * Scale,
                              Box: Dot.Box.map((Edge) => Edge * Scale) },
                     `${When}: the dot's device pixels`);
}

// The window pixel under a CSS point.
function PixelUnder(Point, { Ratio, Scale }) {
    return Point.map((Coordinate) => Math.floor(Coordinate * Ratio / Scale));
}

// A triangle with slanting sides, a shallow AB and a steep CF, pressed at whole CSS points, which
// every engine's driver reaches (Firefox's no other), and drawn from the window pixels under them;
// its figures on the screen are those of the canvas, each window pixel whole.
for (const Row of Ratios) {
    test(`at a device pixel ratio of ${Row.Ratio} each window pixel is ${Row.Scale} x ` +
         `${Row.Scale} device pixels`,
         { skip: !Number.isInteger(Row.Ratio) && Lacks.FractionalScale }, async () => {
        const Page = await OpenPage({ DeviceScaleFactor: Row.Ratio,
                                      Size: { width: 640, height: 480 } });
        await Page.waitForFunction(() => document.title !== '');
        const Size = await Page.evaluate(() => [document.getElementById('form').width,
                                                document.getElementById('form').height]);
        assert.deepEqual(Size, Row.Window, 'the window\'s pixels');
        const [A, B, C] = [[96, 144], [544, 264], [256, 432]].map(
            (Point) => ({ Point, Pixel: PixelUnder(Point, Row) }));
        await Page.mouse.click(...A.Point);
        await ExpectDot(Page, A.Pixel, Row.Scale, 'A');
        await Page.mouse.click(...B.Point);
        const AB = (await CanvasTally(Page)).get(Green).Box;
        assert.deepEqual([AB[0], AB[2]], [A.Pixel[0], B.Pixel[0]], 'AB\'s columns');
        ExpectLine(await Screenshot(Page), Green, true, [A.Pixel[0], B.Pixel[0]], Row.Scale, 'AB');
        await Page.mouse.click(...C.Point);
        const CF = (await CanvasTally(Page)).get(Red).Box;
        assert.equal(CF[3], C.Pixel[1] + 1, 'CF ends at C\'s row');
        ExpectLine(await Screenshot(Page), Red, false, [CF[1], CF[3]], Row.Scale, 'CF');
        await Page.context().close();
    });
}

// A zoom changes the device pixel ratio, and not always the viewport's size in CSS pixels: here the
// ratio alone changes, as the engine's device emulation changes it (WebKitGTK's, the screen's
// scale), to a fraction, where the window gains pixels, and to 2, where it keeps its size.
// Playwright's screenshots would put its own emulation back, so the canvas alone is read.
for (const Row of [{ Ratio: 0.75, Scale: 1, Window: [960, 675] },
                   { Ratio: 2, Scale: 2, Window: [1280, 900] }]) {
    test(`a change of the device pixel ratio to ${Row.Ratio} refits the window as a resize does`,
         { skip: !Number.isInteger(Row.Ratio) && Lacks.FractionalScale }, async () => {
        const Page = await OpenStartedPage();
        const [A, B, C] = FirstCycle.steps;
        for (const Step of [A, B, C])
            await Press(Page, Step.at);
        await ChangeDeviceScale(Page, Viewport, Row.Ratio);
        // Until the figures are erased, which the refit does.
        await Page.waitForFunction(() => {
            const Canvas = document.getElementById('form');
            const Image = Canvas.getContext('2d').getImageData(0, 0, Canvas.width, Canvas.height);
            return Image.data.every((Sample, At) => At % 4 === 3 || Sample === 0xEF);
        });
        const Size = await Page.evaluate(() => [document.getElementById('form').width,
                                                document.getElementById('form').height]);
        assert.deepEqual(Size, Row.Window, 'the window\'s pixels');
        await Page.mouse.click(600, 600);
        assert.deepEqual([...(await CanvasTally(Page)).keys()], [0xEFEFEF], 'the clearing press');
        await Page.mouse.click(400, 200);
        await ExpectCanvasDot(Page, PixelUnder([400, 200], Row), 'the next A');
    });
}

// A zoom from a whole ratio, where the canvas has the window's size in CSS pixels, to one where it
// has the viewport's: the window fills the new viewport, in CSS pixels as in its own.
test('a zoom from a device pixel ratio of 2 to 1 fills the viewport it makes', async () => {
    const Page = await OpenPage({ DeviceScaleFactor: 2, Size: { width: 640, height: 480 } });
    await Page.waitForFunction(() => document.title !== '');
    const Zoomed = { width: 800, height: 600 };
    await ChangeDeviceScale(Page, Zoomed, 1);
    await Page.waitForFunction((Width) => document.getElementById('form').width === Width,
                               Zoomed.width);
    const Shown = await Page.evaluate(() => {
        const Canvas = document.getElementById('form');
        const Box = Canvas.getBoundingClientRect();
        return { Window: [Canvas.width, Canvas.height], Box: [Box.width, Box.height] };
    });
    assert.deepEqual(Shown, { Window: [800, 600], Box: [800, 600] });
    await Page.context().close();
});

for (const [Name, InitScript, Sentence] of [
    ['no WebAssembly', () => { delete window.WebAssembly; },
     'The page needs a browser that runs WebAssembly.'],
    ['no canvas', () => { HTMLCanvasElement.prototype.getContext = () => null; },
     'The page needs a browser that draws on a canvas.'],
    ['no stream decompression', () => { delete window.DecompressionStream; },
     'The page needs a browser that decompresses streams.'],
]) {
    test(`a start with ${Name} says so in one sentence`, async () => {
        const Page = await OpenPage({ InitScript });
        await Page.waitForFunction(() => !document.getElementById('failure').hidden);
        assert.equal(await Page.locator('#failure').innerText(), Sentence);
        assert.equal(await Page.locator('#form').isVisible(), false, 'the canvas is left out');
    });
}

const ScriptsBlocked =
    'This page needs JavaScript, which the browser or the page\'s host does not let run.';

// The page served over HTTP under Policy, for the test Run: the address it is at.
async function Serve(Run, Policy) {
    const Html = readFileSync(PagePath);
    const Server = createServer((Request, Response) => {
        if (Request.url !== '/triangle.html')
            return Response.writeHead(404).end();
        Response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8',
                                  'Content-Security-Policy': Policy }).end(Html);
    });
    await new Promise((Listening) => Server.listen(0, '127.0.0.1', Listening));
    Run.after(() => {
        Server.closeAllConnections();
        Server.close();
    });
    return `http://127.0.0.1:${Server.address().port}/triangle.html`;
}

// Where the page's scripts cannot run, the page says so, without its styles too.
for (const [Name, Open, Skip] of [
    ['JavaScript turned off', () => OpenPage({ JavaScriptEnabled: false }), Lacks.JavaScriptOff],
    ['a host\'s policy of default-src \'none\'',
     async (Run) => OpenPage({ Address: await Serve(Run, "default-src 'none'") })],
    ['a host\'s policy of script-src \'self\'',
     async (Run) => OpenPage({ Address: await Serve(Run, "script-src 'self'") })],
]) {
    test(`with ${Name}, the page says in one sentence that it needs its scripts`, { skip: Skip },
         async (Run) => {
        const Page = await Open(Run);
        // WebKit ends the body's text with the line breaks of the elements after it.
        assert.equal((await Page.locator('body').innerText()).trimEnd(), ScriptsBlocked);
    });
}

// That sentence is in the page until its first script hides it, before the first frame.
test('no frame of a start shows any text', async () => {
    const Page = await OpenStartedPage({ InitScript: () => {
        window.Frames = { Count: 0, Texts: [] };
        const Look = () => {
            const Text = document.body?.innerText.trim();
            if (Text)
                Frames.Texts.push(Text);
            ++Frames.Count;
            requestAnimationFrame(Look);
        };
        requestAnimationFrame(Look);
    } });
    const Frames = await Page.evaluate(
        () => new Promise((Drawn) => requestAnimationFrame(() => Drawn(window.Frames))));
    assert.ok(Frames.Count > 0, 'frames drawn');
    assert.deepEqual(Frames.Texts, []);
});

test('300 random presses draw what the construction draws, pixel for pixel', async () => {
    const Page = await OpenStartedPage();
    assert.ok(Expected.random.some((Step) => Step.box !== null), 'no vertical side among them');
    await PressSteps(Page, Expected.random, 'random presses');
});
