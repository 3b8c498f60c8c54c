// SPDX-License-Identifier: MIT

// The page in headless Chromium with real pointer input, its canvas's pixels read back and
// compared with the pictures the Linux build's construction draws for the same presses
// (TRIANGLE_PICTURES, written by web_pictures). TRIANGLE_PAGE is the page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { ExpectPicture } from './canvas_picture.mjs';

const PagePath = process.env.TRIANGLE_PAGE;
const Expected = JSON.parse(readFileSync(process.env.TRIANGLE_PICTURES, 'utf8'));
const Viewport = { width: Expected.width, height: Expected.height };
const [FirstCycle] = Expected.cycles;
const Blank = FirstCycle.steps[3].picture; // after the clearing press

let Browser;
before(async () => {
    Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
});
after(async () => Browser.close());

// The page in a context of its own, once its window is set up: titled, its canvas at the
// viewport's size. Its listeners are in place by then, set up in the same task.
async function OpenPage({ Path = PagePath, DeviceScaleFactor = 1, HasTouch = false,
                          InitScript } = {}) {
    const Context = await Browser.newContext({ viewport: Viewport, hasTouch: HasTouch,
                                               deviceScaleFactor: DeviceScaleFactor });
    const Page = await Context.newPage();
    const Requests = [];
    Page.on('request', (Request) => Requests.push(Request.url()));
    if (InitScript)
        await Page.addInitScript(InitScript);
    await Page.goto(pathToFileURL(Path).href);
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

test('starts titled, on the button face, with the hand pointer and no text', async () => {
    const Page = await OpenStartedPage();
    assert.equal(await Page.title(), 'Triangle');
    await ExpectPicture(Page, Blank, 'at start');
    const Shown = await Page.evaluate(() => ({
        Cursor: getComputedStyle(document.elementFromPoint(106, 38)).cursor,
        Background: getComputedStyle(document.body).backgroundColor,
        Text: document.body.innerText.trim(),
    }));
    assert.deepEqual(Shown, { Cursor: 'pointer', Background: 'rgb(239, 239, 239)', Text: '' });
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

test('a finger\'s tap and a pen\'s press count like the mouse\'s', async () => {
    const Page = await OpenStartedPage({ HasTouch: true });
    const [A, B, C, Clearing] = FirstCycle.steps;
    await Page.touchscreen.tap(A.at[0] + 0.5, A.at[1] + 0.5);
    await ExpectPicture(Page, A.picture, 'A tapped');
    const Session = await Page.context().newCDPSession(Page);
    for (const type of ['mousePressed', 'mouseReleased'])
        await Session.send('Input.dispatchMouseEvent', {
            type, x: B.at[0] + 0.5, y: B.at[1] + 0.5, button: 'left',
            buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1, pointerType: 'pen' });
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

test('the title comes from the page\'s file name', async () => {
    const Directory = mkdtempSync(join(tmpdir(), 'triangle-page-'));
    const Renamed = join(Directory, 'GRÜN.Page.html');
    copyFileSync(PagePath, Renamed);
    const Page = await OpenStartedPage({ Path: Renamed });
    const [A, B] = Expected.vertical;
    await Press(Page, A.at);
    await Press(Page, B.at);
    assert.equal((await BoxState(Page)).Caption, 'Grün');
});

test('resizing the viewport erases the figures; the cycle goes on', async () => {
    const Page = await OpenStartedPage();
    const [A, B, C] = FirstCycle.steps;
    for (const Step of [A, B, C])
        await Press(Page, Step.at);
    await Page.setViewportSize({ width: 1000, height: 700 });
    await Page.setViewportSize(Viewport);
    await Page.waitForFunction((Width) => document.getElementById('form').width === Width,
                               Viewport.width);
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

test('300 random presses draw what the construction draws, pixel for pixel', async () => {
    const Page = await OpenStartedPage();
    assert.ok(Expected.random.some((Step) => Step.box !== null), 'no vertical side among them');
    await PressSteps(Page, Expected.random, 'random presses');
});
