// SPDX-License-Identifier: MIT

// node bench/page_bench.mjs TRIANGLE_PAGE FLOOR_PAGE WARM_UPS RUNS CYCLES
// Triangle's page against the floor page (page_floor.html) in headless Chromium, as JSON on
// standard output. Start-up: from navigation start to the first frame, seen from
// requestAnimationFrame, whose canvas shows the background at the viewport's centre; the two pages
// take turns, each first as often. Press to pixel: from a mouse press's event time to the first
// frame that shows its dot, over CYCLES cycles of Triangle's (three presses measured, the clearing
// press not), each press on the floor page right after the same one on Triangle's. Playwright
// comes from the browser suite's Node modules (tests/web).
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(new URL('../tests/web/package.json', import.meta.url))(
    'playwright-core');
const [TrianglePage, FloorPage, WarmUps, Runs, Cycles] = process.argv.slice(2);
const Viewport = { width: 1280, height: 900 };
const Background = [239, 239, 239];

// In the page before its own scripts: the time of the first frame with the background at the
// centre, and of each watched press's first frame with its pixel drawn (black, or on C red, as the
// altitude starts there). Each press is on a pixel not drawn before.
function Watch(Background) {
    window.Bench = { FirstFrame: null, Presses: [], Watching: true };
    // The canvas's pixel at (X, Y) as [R, G, B], or null while there is none.
    const PixelAt = (X, Y) => {
        const Canvas = document.querySelector('canvas');
        if (!Canvas || X >= Canvas.width || Y >= Canvas.height)
            return null;
        return [...Canvas.getContext('2d').getImageData(X, Y, 1, 1).data.slice(0, 3)];
    };
    const IsBackground = (Pixel) => Pixel.every((Value, At) => Value === Background[At]);
    const First = () => {
        const Pixel = PixelAt(innerWidth >> 1, innerHeight >> 1);
        if (Pixel && IsBackground(Pixel))
            window.Bench.FirstFrame = performance.now();
        else
            requestAnimationFrame(First);
    };
    requestAnimationFrame(First);
    addEventListener('mousedown', (Event) => {
        if (!window.Bench.Watching)
            return;
        const [X, Y, Start] = [Math.floor(Event.clientX), Math.floor(Event.clientY), Event.timeStamp];
        const Dot = () => {
            const Pixel = PixelAt(X, Y);
            if (Pixel && !IsBackground(Pixel))
                window.Bench.Presses.push(performance.now() - Start);
            else
                requestAnimationFrame(Dot);
        };
        requestAnimationFrame(Dot);
    }, true);
}

let Browser;

async function Open(Path) {
    const Context = await Browser.newContext({ viewport: Viewport });
    const Page = await Context.newPage();
    await Page.addInitScript(Watch, Background);
    await Page.goto(pathToFileURL(Path).href);
    await Page.waitForFunction(() => window.Bench.FirstFrame !== null);
    return Page;
}

async function Press(Page, [X, Y], Watched) {
    const Count = await Page.evaluate((Watching) => {
        window.Bench.Watching = Watching;
        return window.Bench.Presses.length;
    }, Watched);
    await Page.mouse.click(X + 0.5, Y + 0.5);
    if (Watched)
        await Page.waitForFunction((Before) => window.Bench.Presses.length > Before, Count);
}

const Sorted = (Values) => [...Values].sort((Left, Right) => Left - Right);
const Rank = (Values, Share) => Sorted(Values)[Math.ceil(Share * Values.length) - 1];
const Median = (Values) => {
    const Order = Sorted(Values), Half = Order.length >> 1;
    return Order.length % 2 ? Order[Half] : (Order[Half - 1] + Order[Half]) / 2;
};

Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const Pages = { triangle: TrianglePage, floor: FloorPage };
const Startups = { triangle: [], floor: [] };
for (let Run = 0; Run < Number(WarmUps) + Number(Runs); ++Run)
    for (const Name of Run % 2 ? ['floor', 'triangle'] : ['triangle', 'floor']) {
        const Page = await Open(Pages[Name]);
        const Ms = await Page.evaluate(() => window.Bench.FirstFrame);
        if (Run >= Number(WarmUps))
            Startups[Name].push(Ms);
        await Page.context().close();
    }

const Triangle = await Open(TrianglePage), Floor = await Open(FloorPage);
// Points apart from each other and below the labels, no two of one cycle on a vertical line.
const PointAt = (Index) => [50 + (Index % 40) * 29,
                            60 + Math.floor(Index / 40) % 12 * 60 + (Index % 3) * 17];
for (let Cycle = 0, Index = 0; Cycle < Number(Cycles); ++Cycle) {
    for (let Vertex = 0; Vertex < 3; ++Vertex, ++Index) {
        await Press(Triangle, PointAt(Index), true);
        await Press(Floor, PointAt(Index), true);
    }
    await Press(Triangle, [1200, 850], false);
}
const Presses = { triangle: await Triangle.evaluate(() => window.Bench.Presses),
                  floor: await Floor.evaluate(() => window.Bench.Presses) };
const Version = Browser.version();
await Browser.close();

const Figures = (Name) => ({
    startup: { median_ms: Median(Startups[Name]), min_ms: Math.min(...Startups[Name]),
               max_ms: Math.max(...Startups[Name]) },
    press_to_pixel: { median_ms: Median(Presses[Name]), p99_ms: Rank(Presses[Name], 0.99) },
});
console.log(JSON.stringify({ viewport: Viewport, browser: Version,
                             startup_runs: Number(Runs), presses: Presses.triangle.length,
                             triangle: Figures('triangle'), floor: Figures('floor') }, null, 2));
