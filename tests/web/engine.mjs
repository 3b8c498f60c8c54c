// SPDX-License-Identifier: MIT

// The browser engine the scenarios run in (TRIANGLE_ENGINE): Chromium through Playwright, Firefox
// ESR through puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser through WebKitWebDriver
// (classic W3C WebDriver) on an Xvfb of its own. Each gives a page with the part of Playwright's
// Page the scenarios use, with real input through the browser's own input path.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readdirSync, readFileSync, readlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const Engine = process.env.TRIANGLE_ENGINE ?? 'chromium';

// Launches the engine: a browser whose newPage({ viewport, deviceScaleFactor, hasTouch }) opens a
// page in a context of its own.
export async function Launch() {
    if (Engine === 'chromium') {
        const { chromium } = await import('playwright-core');
        const Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
        return { newPage: async (Options) => (await Browser.newContext(Options)).newPage(),
                 close: () => Browser.close() };
    }
    if (Engine === 'firefox')
        return LaunchFirefox();
    if (Engine === 'webkit')
        return LaunchWebKit();
    throw new Error(`no engine ${Engine}`);
}

// A press of a kind of pointer Playwright's mouse has no name for (a pen), or of a button it has
// none for (back, forward).
export async function PointerPress(Page, X, Y, { Button = 'left', PointerType = 'mouse' } = {}) {
    if (Engine === 'chromium') {
        const Session = await Page.context().newCDPSession(Page);
        for (const type of ['mousePressed', 'mouseReleased'])
            await Session.send('Input.dispatchMouseEvent', {
                type, x: X, y: Y, button: Button, clickCount: 1, pointerType: PointerType,
                buttons: type === 'mousePressed' ? ButtonBits[Button] : 0 });
        await Session.detach();
    } else
        await Page.PointerActions(PointerType, [Move(X, Y), ButtonAction('pointerDown', Button),
                                                ButtonAction('pointerUp', Button)]);
}

// The device pixel ratio of an open page of viewport Size changed to Ratio, as a zoom changes it.
export async function ChangeDeviceScale(Page, Size, Ratio) {
    if (Engine === 'chromium') {
        const Session = await Page.context().newCDPSession(Page);
        await Session.send('Emulation.setDeviceMetricsOverride',
                           { ...Size, deviceScaleFactor: Ratio, mobile: false });
        // The page learns of it in its next frame, which headless Chromium makes when asked. The
        // session stays, as its emulation ends with it.
        await Session.send('Page.captureScreenshot');
    } else if (Engine === 'firefox') {
        // Its page sets its ratio with its viewport.
        Page.Scale = Ratio;
        await Page.setViewportSize(Size);
    } else {
        await Page.Session.Screen.Set(Ratio);
        await Page.setViewportSize(Size);
    }
}

// What an engine's driver cannot do, and why: the scenarios that need it are skipped there.
export const Lacks = {
    firefox: {
        Pen: 'Firefox\'s WebDriver BiDi has no pen ("Unimplemented pointerMove for pointerType ' +
             'pen")',
        Requests: 'Firefox\'s WebDriver BiDi tells of no request for a file: URL',
        FractionalPoints: 'Firefox\'s WebDriver BiDi puts the pointer at whole CSS pixels only',
        ContextMenuKey: 'WebDriver BiDi has no ContextMenu key',
        Print: 'the suite\'s Firefox pages emulate no print media and print no PDF',
        JavaScriptOff: 'the suite\'s Firefox pages cannot turn JavaScript off',
    },
    webkit: {
        Touch: 'WebKitWebDriver emulates no touch screen: a touch pointer comes as the mouse',
        BackForward: 'WebKitWebDriver presses the left button for the back and forward buttons',
        OtherButtonUp: 'WebKitWebDriver releases a right or middle button as the left: to the ' +
                       'page it stays held',
        FractionalPoints: 'classic WebDriver puts the pointer at whole CSS pixels only',
        FractionalScale: 'GTK on X11 scales a window by a whole number only',
        Requests: 'classic WebDriver tells of no request',
        ContextMenuKey: 'WebKitWebDriver refuses the ContextMenu key ("Invalid \'pressedCharKey\'")',
        Print: 'classic WebDriver emulates no print media and prints no PDF',
        JavaScriptOff: 'classic WebDriver cannot turn JavaScript off',
        TinyViewport: 'at 200 x 120 the page under WebKitWebDriver never answers its script',
    },
}[Engine] ?? {};

const ButtonBits = { left: 1, right: 2, middle: 4, back: 8, forward: 16 };
const WebDriverButtons = { left: 0, middle: 1, right: 2, back: 3, forward: 4 };

// Firefox ------------------------------------------------------------------------------------

async function LaunchFirefox() {
    const { default: Puppeteer } = await import('puppeteer-core');
    const Browser = await Puppeteer.launch({ browser: 'firefox', headless: true,
                                             executablePath: '/usr/bin/firefox-esr' });
    return {
        async newPage({ viewport, deviceScaleFactor = 1, hasTouch = false }) {
            const Context = await Browser.createBrowserContext();
            const Page = FirefoxPage(await Context.newPage(), Browser, Context);
            await Page.Puppeteer.setViewport({ ...viewport, deviceScaleFactor, hasTouch });
            Page.Scale = deviceScaleFactor;
            return Page;
        },
        close: () => Browser.close(),
    };
}

// Puppeteer's page with Playwright's names.
function FirefoxPage(Page, Browser, Context) {
    const Wrapped = {
        Puppeteer: Page,
        goto: (Url) => Page.goto(Url),
        title: () => Page.title(),
        url: () => Page.url(),
        addInitScript: (Script) => Page.evaluateOnNewDocument(Script),
        evaluate: (Function, Argument) => Page.evaluate(Function, Argument),
        waitForFunction: (Function, Argument) => Page.waitForFunction(Function, {}, Argument),
        setViewportSize: (Size) => Page.setViewport({ ...Size, deviceScaleFactor: Wrapped.Scale }),
        bringToFront: () => Page.bringToFront(),
        click: (Selector) => Page.click(Selector),
        locator: (Selector) => Locator(Wrapped, Selector),
        context: () => ({
            newPage: async () => FirefoxPage(await Context.newPage(), Browser, Context),
            close: () => Context.close() }),
        close: () => Page.close(),
        screenshot: async () => Buffer.from(await Page.screenshot()),
        // Firefox rounds a fractional point to the nearest pixel: the pixel's own is taken.
        mouse: {
            click: (X, Y, { button = 'left', clickCount = 1 } = {}) =>
                Page.mouse.click(Math.floor(X), Math.floor(Y), { button, count: clickCount }),
            dblclick: (X, Y) => Page.mouse.click(Math.floor(X), Math.floor(Y), { count: 2 }),
            move: (X, Y) => Page.mouse.move(Math.floor(X), Math.floor(Y)),
            down: (Options) => Page.mouse.down(Options),
            up: (Options) => Page.mouse.up(Options),
            wheel: (deltaX, deltaY) => Page.mouse.wheel({ deltaX, deltaY }),
        },
        keyboard: Page.keyboard,
        touchscreen: { tap: (X, Y) => Page.touchscreen.tap(Math.floor(X), Math.floor(Y)) },
        // Straight to WebDriver BiDi: puppeteer's mouse is a mouse only.
        PointerActions: (pointerType, actions) => Browser.connection.send('input.performActions', {
            context: Page.mainFrame()._id,
            actions: [PointerSource(pointerType, actions)] }),
    };
    return Wrapped;
}

// What the scenarios ask of a locator, asked of the page.
function Locator(Page, Selector) {
    return {
        innerText: () => Page.evaluate((Selector) => document.querySelector(Selector).innerText,
                                       Selector),
        isVisible: () => Page.evaluate((Selector) => {
            const Element = document.querySelector(Selector);
            return Element !== null && Element.checkVisibility();
        }, Selector),
    };
}

// WebKitGTK ----------------------------------------------------------------------------------

async function LaunchWebKit() {
    const { Display, Server } = await StartXvfb();
    // GDK_SCALE would stand for the screen's scale.
    const Environment = { ...process.env, DISPLAY: Display };
    delete Environment.GDK_SCALE;
    const Screen = await StartScreenScale(Environment);
    const Driver = await StartDriver(Environment);
    // A session for each page: WebKit keeps which buttons are held across the pages of one.
    let Session = null;
    return {
        async newPage({ viewport, deviceScaleFactor = 1, hasTouch = false }) {
            if (hasTouch)
                throw new Error(Lacks.Touch);
            await Screen.Set(deviceScaleFactor);
            const { sessionId } = await Request(`${Driver.Root}/session`, 'POST', { capabilities: {
                alwaysMatch: { browserName: 'MiniBrowser' } } });
            Session = { Url: `${Driver.Root}/session/${sessionId}`, Screen };
            Session.First = Session.Current = await Call(Session, 'GET', '/window');
            const Page = new WebKitPage(Session, Session.First);
            await Page.waitForFunction((Ratio) => devicePixelRatio === Ratio, deviceScaleFactor);
            await Page.setViewportSize(viewport);
            return Page;
        },
        async close() {
            if (Session !== null)
                await Request(Session.Url, 'DELETE');
            for (const Process of [Driver.Process, Screen.Process, Server]) {
                Process.kill();
                await once(Process, 'exit');
            }
        },
    };
}

// The screen's scale as a desktop sets it, through an XSETTINGS manager (xsettingsd), which GTK
// takes its windows' scale from, in whole numbers, and follows as it changes: Set(Scale) changes
// it, for the MiniBrowsers running and those to come, once xsettingsd has read it.
async function StartScreenScale(Environment) {
    const Settings = join(mkdtempSync(join(tmpdir(), 'triangle-xsettings-')), 'xsettingsd.conf');
    writeFileSync(Settings, 'Gdk/WindowScalingFactor 1\n');
    const Process = spawn('xsettingsd', ['--config', Settings],
                          { env: Environment, stdio: ['ignore', 'ignore', 'pipe'] });
    // Until it has said Words more than Times times.
    let Said = '', Heard = () => {};
    const Hears = (Words, Times) => new Promise((Resolve, Reject) => {
        Heard = () => Said.split(Words).length - 1 > Times ? Resolve()
            : Process.exitCode !== null && Reject(new Error(`xsettingsd exited: ${Said}`));
        Heard();
    });
    Process.stderr.on('data', (Chunk) => {
        Said += Chunk;
        Heard();
    });
    Process.on('exit', () => Heard());
    // It reads the settings again at SIGHUP, once it manages the screen's.
    await Hears('Took ownership of selection', 0);
    return { Process, Set: async (Scale) => {
        if (!Number.isInteger(Scale))
            throw new Error(Lacks.FractionalScale);
        writeFileSync(Settings, `Gdk/WindowScalingFactor ${Scale}\n`);
        const Read = Hears('Loaded', Said.split('Loaded').length - 1);
        Process.kill('SIGHUP');
        await Read;
    } };
}

// WebKitWebDriver on a port it picks, read back from the socket it listens on: a port picked
// here and freed for it could be taken by another process first, whose answers would then seem
// the driver's. A new session replaces the one before, ending its MiniBrowser.
async function StartDriver(Environment) {
    const Process = spawn('WebKitWebDriver', ['--port=0', '--replace-on-new-session'],
                          { env: Environment, stdio: 'ignore' });
    for (;;) {
        if (Process.exitCode !== null)
            throw new Error(`WebKitWebDriver exited with ${Process.exitCode}`);
        const Port = ListeningPort(Process.pid);
        if (Port !== null) {
            const Root = `http://127.0.0.1:${Port}`;
            await Request(`${Root}/status`, 'GET');
            return { Process, Root };
        }
        await new Promise((Resolve) => setTimeout(Resolve, 50));
    }
}

// The port process Pid listens on over IPv4, from /proc, or null while it listens on none.
function ListeningPort(Pid) {
    const Sockets = new Set();
    for (const Descriptor of readdirSync(`/proc/${Pid}/fd`)) {
        try {
            const Target = /^socket:\[(\d+)\]$/.exec(readlinkSync(`/proc/${Pid}/fd/${Descriptor}`));
            if (Target)
                Sockets.add(Target[1]);
        } catch {
            // Closed since it was listed.
        }
    }
    for (const Line of readFileSync('/proc/net/tcp', 'latin1').split('\n').slice(1)) {
        const [, Local, , State, , , , , , Inode] = Line.trim().split(/\s+/);
        if (State === '0A' && Sockets.has(Inode))
            return parseInt(Local.split(':')[1], 16);
    }
    return null;
}

// A window of a WebDriver session, which it makes the session's current one before each command.
class WebKitPage {
    constructor(Session, Handle) {
        this.Session = Session;
        this.Handle = Handle;
        this.InitScripts = [];
        const Page = this;
        this.mouse = {
            click: (X, Y, { button = 'left', clickCount = 1 } = {}) =>
                Page.PointerActions('mouse', [Move(X, Y), ...Array.from(
                    { length: clickCount }, () => [ButtonAction('pointerDown', button),
                                                   ButtonAction('pointerUp', button)]).flat()]),
            dblclick: (X, Y) => Page.mouse.click(X, Y, { clickCount: 2 }),
            move: (X, Y) => Page.PointerActions('mouse', [Move(X, Y)]),
            down: ({ button = 'left' } = {}) =>
                Page.PointerActions('mouse', [ButtonAction('pointerDown', button)]),
            up: ({ button = 'left' } = {}) =>
                Page.PointerActions('mouse', [ButtonAction('pointerUp', button)]),
            wheel: (deltaX, deltaY) => Page.Actions([{ type: 'wheel', id: 'wheel', actions: [
                { type: 'scroll', x: Page.MouseAt[0], y: Page.MouseAt[1], deltaX, deltaY }] }]),
        };
        this.MouseAt = [0, 0];
        const KeyActions = (Key, Types) => Page.Actions([{ type: 'key', id: 'keyboard',
            actions: Types.map((type) => ({ type, value: Keys[Key] ?? Key })) }]);
        this.keyboard = {
            press: (Key) => KeyActions(Key, ['keyDown', 'keyUp']),
            down: (Key) => KeyActions(Key, ['keyDown']),
            up: (Key) => KeyActions(Key, ['keyUp']),
        };
    }

    async Command(Method, Path, Body) {
        if (this.Session.Current !== this.Handle) {
            await Call(this.Session, 'POST', '/window', { handle: this.Handle });
            this.Session.Current = this.Handle;
        }
        return Call(this.Session, Method, Path, Body);
    }

    Actions(actions) {
        return this.Command('POST', '/actions', { actions });
    }

    PointerActions(pointerType, actions) {
        for (const Action of actions)
            if (Action.type === 'pointerMove')
                this.MouseAt = [Action.x, Action.y];
        return this.Actions([PointerSource(pointerType, actions)]);
    }

    // No init scripts in classic WebDriver: a copy of the page, beside it under the same name,
    // runs them first.
    addInitScript(Script) {
        this.InitScripts.push(Script);
    }

    async goto(Url) {
        if (this.InitScripts.length > 0) {
            const Path = fileURLToPath(Url);
            const Copy = join(mkdtempSync(join(tmpdir(), 'triangle-page-')), basename(Path));
            const Scripts = this.InitScripts.map((Script) => `<script>(${Script})();</script>`);
            writeFileSync(Copy, readFileSync(Path, 'utf8')
                                    .replace('<head>', `<head>${Scripts.join('')}`));
            Url = pathToFileURL(Copy).href;
        }
        await this.Command('POST', '/url', { url: Url });
    }

    title() {
        return this.Command('GET', '/title');
    }

    url() {
        return this.Command('GET', '/url');
    }

    // The function's source run in the page, its promise awaited.
    evaluate(Function, Argument) {
        return this.Command('POST', '/execute/sync', {
            script: `return (${Function})(arguments[0]);`, args: [Argument ?? null] });
    }

    // Checked in the page after each of its tasks until it holds.
    waitForFunction(Function, Argument) {
        return this.Command('POST', '/execute/async', { script: `
            const [Argument, Done] = arguments;
            const Check = () => { const Value = (${Function})(Argument);
                                  Value ? Done(Value) : setTimeout(Check); };
            Check();`, args: [Argument ?? null] });
    }

    // The window's outer size less what its frame takes, until the viewport is that size.
    async setViewportSize({ width, height }) {
        const Inner = () => this.evaluate(() => [innerWidth, innerHeight]);
        const Outer = await this.Command('GET', '/window/rect');
        const [Width, Height] = await Inner();
        await this.Command('POST', '/window/rect', { x: 0, y: 0, width: width + Outer.width - Width,
                                                     height: height + Outer.height - Height });
        await this.waitForFunction(
            ([Width, Height]) => innerWidth === Width && innerHeight === Height, [width, height]);
    }

    // Any command makes its window the current one.
    bringToFront() {
        return this.Command('GET', '/title');
    }

    async click(Selector) {
        const Rect = await this.evaluate((Selector) => {
            const Box = document.querySelector(Selector).getBoundingClientRect();
            return [Box.x + Box.width / 2, Box.y + Box.height / 2];
        }, Selector);
        await this.mouse.click(...Rect);
    }

    locator(Selector) {
        return Locator(this, Selector);
    }

    // The viewport in device pixels, as painted: WebKit's snapshot is of the page as it was last
    // painted, which a canvas's new pixels reach in the next frame, so two frames are waited for.
    async screenshot() {
        await this.evaluate(() => new Promise((Painted) => requestAnimationFrame(
            () => requestAnimationFrame(Painted))));
        return Buffer.from(await this.Command('GET', '/screenshot'), 'base64');
    }

    // Its session: another page of it is another window.
    context() {
        return { newPage: async () => {
            const { handle } = await this.Command('POST', '/window/new', { type: 'window' });
            return new WebKitPage(this.Session, handle);
        }, close: () => Request(this.Session.Url, 'DELETE') };
    }

    // The first window's page ends its session.
    async close() {
        if (this.Handle === this.Session.First)
            return Request(this.Session.Url, 'DELETE');
        await this.Command('DELETE', '/window');
        this.Session.Current = null;
    }
}

const Move = (X, Y) => ({ type: 'pointerMove', x: Math.floor(X), y: Math.floor(Y),
                          origin: 'viewport' });
const ButtonAction = (type, button) => ({ type, button: WebDriverButtons[button] });
const PointerSource = (pointerType, actions) => ({ type: 'pointer', id: pointerType,
                                                   parameters: { pointerType }, actions });
const Keys = { Enter: '\uE007', Space: ' ', Escape: '\uE00C', Shift: '\uE008', Control: '\uE009',
               Alt: '\uE00A' };

async function Request(Url, Method, Body) {
    const Response = await fetch(Url, {
        method: Method, headers: { 'Content-Type': 'application/json' },
        body: Body === undefined ? undefined : JSON.stringify(Body) });
    const { value } = await Response.json();
    if (!Response.ok)
        throw new Error(`WebDriver ${Method} ${Url}: ${value.error}: ${value.message}`);
    return value;
}

const Call = (Session, Method, Path, Body) => Request(Session.Url + Path, Method, Body);

// An Xvfb of the suite's own, on the first display free: it names it once it listens. It never
// resets: a reset, when its last client leaves, drops a client still connecting, and a new
// session's MiniBrowser connects while the one it replaces is leaving; WebKitWebDriver then
// waits for it for ever.
async function StartXvfb() {
    const Server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '2560x1600x24',
                                  '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let Said = '';
    for await (const Chunk of Server.stdio[3]) {
        Said += Chunk;
        if (Said.endsWith('\n'))
            return { Display: `:${Said.trim()}`, Server };
    }
    throw new Error(`Xvfb exited with ${Server.exitCode} before it listened`);
}
