// SPDX-License-Identifier: MIT

// node bench/page_bench.mjs TRIANGLE_PAGE FLOOR_PAGE WARM_UPS RUNS CYCLES
// Triangle's page against the floor page (page_floor.html) in headless Chromium, as JSON on
// standard output. Start-up, each from navigation start: the first frame, seen from
// requestAnimationFrame, whose canvas shows the background at the viewport's centre; the first
// contentful paint, as the browser's paint timing reports it; and the first press drawn, a press
// sent as soon as the page has loaded, to the first frame that shows its dot. The two pages take
// turns, each first as often. Press to pixel: from a mouse press's event time to the first
// frame that shows its dot, over CYCLES cycles of Triangle's (three presses measured, the clearing
// press not), each press on the floor page right after the same one on Triangle's, and each sent
// the same delay after the start of a frame of the page it goes to; also the median and mean
// difference between the two pages' times for the same press. Playwright comes from the browser
// suite's Node modules (tests/web).
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const { chromium } = createRequire(new URL('../tests/web/package.json', import.meta.url))(
    'playwright-core');
const [TrianglePage, FloorPage, WarmUps, Runs, Cycles] = process.argv.slice(2);
const Viewport = { width: 1280, height: 900 };
const Background = [239, 239, 239];

// In the page before its own scripts: the time of the first frame with the background at the
// centre, the page's frame interval, and each watched press's time to the first frame with its
// pixel drawn (black, or on C red, as the altitude starts there). Each press is on a pixel not
// drawn before.
function Watch(Background) {
    window.Bench = { FirstFrame: null, FirstPressDrawn: null, Interval: null, Presses: [],
                     Watching: true };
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
    // Resolves Delay ms after the start of the page's next frame.
    window.Bench.AfterFrame = (Delay) => new Promise((Resolve) => requestAnimationFrame(() => {
        setTimeout(Resolve, Delay);
    }));
    // The frame interval over 60 frames: the median gap counts the frames of each gap, in case
    // one was skipped, and the whole span over their number gives the interval more finely than
    // the page's clock, which counts in tenths of a millisecond.
    window.Bench.MeasureInterval = () => new Promise((Resolve) => {
        const Starts = [];
        const Next = (Start) => {
            Starts.push(Start);
            if (Starts.length <= 60)
                return requestAnimationFrame(Next);
            const Gaps = Starts.slice(1).map((At, Index) => At - Starts[Index]);
            const Typical = [...Gaps].sort((A, B) => A - B)[Gaps.length >> 1];
            const Frames = Gaps.reduce((Sum, Gap) => Sum + Math.max(1, Math.round(Gap / Typical)), 0);
            Resolve(window.Bench.Interval = (Starts[Starts.length - 1] - Starts[0]) / Frames);
        };
        requestAnimationFrame(Next);
    });
    addEventListener('mousedown', (Event) => {
        if (!window.Bench.Watching)
            return;
        const [X, Y, Start] = [Math.floor(Event.clientX), Math.floor(Event.clientY), Event.timeStamp];
        const Dot = () => {
            const Pixel = PixelAt(X, Y);
            if (Pixel && !IsBackground(Pixel)) {
                window.Bench.Presses.push(performance.now() - Start);
                window.Bench.FirstPressDrawn ??= performance.now();
            } else
                requestAnimationFrame(Dot);
        };
        requestAnimationFrame(Dot);
    }, true);
}

let Browser;

// The page in a context of its own, loaded, watched from before its own scripts.
async function Open(Path) {
    const Context = await Browser.newContext({ viewport: Viewport });
    const Page = await Context.newPage();
    await Page.addInitScript(Watch, Background);
    await Page.goto(pathToFileURL(Path).href, { waitUntil: 'load' });
    return Page;
}

// A press Delay ms after the start of one of the page's own frames (plus the way back to Node and
// the press's way to the page, the same for both pages). The pointer is moved there first, so that
// only the press is sent after the delay.
async function Press(Page, [X, Y], Watched, Delay) {
    await Page.mouse.move(X + 0.5, Y + 0.5);
    const Count = await Page.evaluate(async ([Watching, Delay]) => {
        window.Bench.Watching = Watching;
        await window.Bench.AfterFrame(Delay);
        return window.Bench.Presses.length;
    }, [Watched, Delay]);
    await Page.mouse.down();
    await Page.mouse.up();
    if (Watched)
        await Page.waitForFunction((Before) => window.Bench.Presses.length > Before, Count);
}

const Sorted = (Values) => [...Values].sort((Left, Right) => Left - Right);
const Mean = (Values) => Values.reduce((Sum, Value) => Sum + Value, 0) / Values.length;
const Rank = (Values, Share) => Sorted(Values)[Math.ceil(Share * Values.length) - 1];
const Median = (Values) => {
    const Order = Sorted(Values), Half = Order.length >> 1;
    return Order.length % 2 ? Order[Half] : (Order[Half - 1] + Order[Half]) / 2;
};

Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const Pages = { triangle: TrianglePage, floor: FloorPage };
const StartFigures = ['FirstFrame', 'FirstContentfulPaint', 'FirstPressDrawn'];
const Startups = Object.fromEntries(Object.keys(Pages).map(
    (Name) => [Name, Object.fromEntries(StartFigures.map((Figure) => [Figure, []]))]));
for (let Run = 0; Run < Number(WarmUps) + Number(Runs); ++Run)
    for (const Name of Run % 2 ? ['floor', 'triangle'] : ['triangle', 'floor']) {
        const Page = await Open(Pages[Name]);
        // Apart from the centre, which tells the first frame, and below the labels.
        await Page.mouse.click(400.5, 500.5);
        const Times = await Page.evaluate(() => new Promise((Resolve) => {
            const Done = () => {
                const [Paint] = performance.getEntriesByName('first-contentful-paint');
                if (window.Bench.FirstFrame !== null && window.Bench.FirstPressDrawn !== null &&
                    Paint)
                    Resolve({ FirstFrame: window.Bench.FirstFrame,
                              FirstContentfulPaint: Paint.startTime,
                              FirstPressDrawn: window.Bench.FirstPressDrawn });
                else
                    requestAnimationFrame(Done);
            };
            Done();
        }));
        if (Run >= Number(WarmUps))
            for (const Figure of StartFigures)
                Startups[Name][Figure].push(Times[Figure]);
        await Page.context().close();
    }

const Triangle = await Open(TrianglePage), Floor = await Open(FloorPage);
for (const Page of [Triangle, Floor])
    await Page.waitForFunction(() => window.Bench.FirstFrame !== null);
const Interval = await Triangle.evaluate(() => window.Bench.MeasureInterval());
await Floor.evaluate(() => window.Bench.MeasureInterval());
// Where in its frame a press meets a page decides how long it waits for the next one, so both
// pages meet each press at the same point of their own frames: the delays after a frame's start
// are the frame interval cut into as many equal steps as there are presses, in a shuffled order
// (the same every run), so that the phases cover the frame evenly and no page's clock is favoured.
const Measured = Number(Cycles) * 3;
const Delays = Array.from({ length: Measured }, (_, Step) => (Step + 0.5) * Interval / Measured);
for (let Left = Measured, Seed = 1; Left > 1; --Left) {
    Seed = Seed * 48271 % 2147483647;
    const Other = Seed % Left;
    [Delays[Left - 1], Delays[Other]] = [Delays[Other], Delays[Left - 1]];
}
// Points apart from each other and below the labels, no two of one cycle on a vertical line.
const PointAt = (Index) => [50 + (Index % 40) * 29,
                            60 + Math.floor(Index / 40) % 12 * 60 + (Index % 3) * 17];
for (let Cycle = 0, Index = 0; Cycle < Number(Cycles); ++Cycle) {
    for (let Vertex = 0; Vertex < 3; ++Vertex, ++Index) {
        await Press(Triangle, PointAt(Index), true, Delays[Index]);
        await Press(Floor, PointAt(Index), true, Delays[Index]);
    }
    await Press(Triangle, [1200, 850], false, 0);
}
const Presses = { triangle: await Triangle.evaluate(() => window.Bench.Presses),
                  floor: await Floor.evaluate(() => window.Bench.Presses) };
const Intervals = { triangle: Interval, floor: await Floor.evaluate(() => window.Bench.Interval) };
// Each press's time on Triangle's page less the same press's on the floor's.
const Differences = Presses.triangle.map((Ms, Index) => Ms - Presses.floor[Index]);
const Version = Browser.version();
await Browser.close();

const Spread = (Values) => ({ median_ms: Median(Values), min_ms: Math.min(...Values),
                               max_ms: Math.max(...Values) });
const Figures = (Name) => ({
    startup: Spread(Startups[Name].FirstFrame),
    first_contentful_paint: Spread(Startups[Name].FirstContentfulPaint),
    first_press_drawn: Spread(Startups[Name].FirstPressDrawn),
    press_to_pixel: { median_ms: Median(Presses[Name]), p99_ms: Rank(Presses[Name], 0.99) },
    frame_interval_ms: Intervals[Name],
});
console.log(JSON.stringify({ viewport: Viewport, browser: Version,
                             startup_runs: Number(Runs), presses: Presses.triangle.length,
                             press_difference_ms: { median: Median(Differences),
                                                    mean: Mean(Differences) },
                             triangle: Figures('triangle'), floor: Figures('floor') }, null, 2));
