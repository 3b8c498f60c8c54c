// SPDX-License-Identifier: MIT

// The page as a screen reader gets it, read from headless Chromium's own accessibility tree: the
// drawing area an image named by the caption, its description what it shows, and the live
// region's news after each press; and the error box keeping the focus and handing it back. What
// each press draws is what the Linux build's construction has its canvas draw for it
// (TRIANGLE_PICTURES, written by web_pictures); TRIANGLE_PAGE is the page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const Expected = JSON.parse(readFileSync(process.env.TRIANGLE_PICTURES, 'utf8'));
const Viewport = { width: Expected.width, height: Expected.height };

let Browser;
before(async () => {
    Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
});
after(async () => Browser.close());

async function OpenStartedPage() {
    const Context = await Browser.newContext({ viewport: Viewport });
    const Page = await Context.newPage();
    await Page.goto(pathToFileURL(process.env.TRIANGLE_PAGE).href);
    await Page.waitForFunction(() => document.title !== '' &&
                                     document.getElementById('form').width === innerWidth);
    return Page;
}

async function Press(Page, [X, Y]) {
    await Page.mouse.click(X + 0.5, Y + 0.5);
}

// The words a figure of the construction's is told in: a dot at its box's centre.
function Words([Kind, ...At]) {
    if (Kind === 'line')
        return `Line from ${At[0]}, ${At[1]} to ${At[2]}, ${At[3]}.`;
    return `Dot at ${(At[0] + At[2]) >> 1}, ${(At[1] + At[3]) >> 1}.`;
}

// The drawing area and the live region in the tree, as a screen reader reads them: the one image
// not ignored, and the one status with the static text within it.
async function Spoken(Page) {
    const Session = await Page.context().newCDPSession(Page);
    const { nodes: Nodes } = await Session.send('Accessibility.getFullAXTree');
    await Session.detach();
    const ById = new Map(Nodes.map((Node) => [Node.nodeId, Node]));
    const Property = (Node, Name) => Node.properties?.find((Each) => Each.name === Name)?.value.value;
    const Text = (Node) => Node.role.value === 'StaticText'
        ? Node.name.value : (Node.childIds ?? []).map((Id) => Text(ById.get(Id))).join('');
    const Having = (Role) => Nodes.filter((Node) => !Node.ignored && Node.role?.value === Role);
    const Images = Having('image'), Regions = Having('status');
    assert.equal(Images.length, 1, 'one image');
    assert.equal(Regions.length, 1, 'one live region');
    const [Image] = Images, [Region] = Regions;
    return {
        Image: { Name: Image.name?.value, Description: Image.description?.value ?? '',
                 Focusable: Property(Image, 'focusable') === true },
        Region: { Live: Property(Region, 'live'), Text: Text(Region) },
    };
}

async function Focused(Page) {
    return Page.evaluate(() => document.activeElement.id);
}

// Closes the open box by Way and waits for its close event, once the page has handled it.
async function CloseBox(Page, Way) {
    await Page.evaluate(() => {
        window.BoxClosed = new Promise((Resolve) => document.getElementById('box')
            .addEventListener('close', () => Resolve(), { once: true }));
    });
    await Way(Page);
    await Page.evaluate(() => window.BoxClosed);
}

// A scenario's presses, each box closed with Return: after each, the live region says what the
// press drew, and the error its box showed, or that it erased what was drawn, and the drawing
// area is described by every figure drawn since it was last erased.
async function ExpectNews(Page, Steps, Name) {
    let Shown = [];
    for (const [Number, Step] of Steps.entries()) {
        const When = `${Name}, after press ${Number + 1} at (${Step.at})`;
        assert.ok(Step.erased || Step.figures.length > 0, `${When}: the construction drew`);
        await Press(Page, Step.at);
        if (Step.box !== null)
            await CloseBox(Page, () => Page.keyboard.press('Enter'));
        const Drawn = Step.figures.map(Words);
        Shown = Step.erased ? [] : Shown.concat(Drawn);
        const News = Step.erased ? ['Cleared.']
                                 : Drawn.concat(Step.box === null ? [] : [`Error: ${Step.box}`]);
        const Heard = await Spoken(Page);
        assert.equal(Heard.Region.Text, News.join(' '), `${When}: the news`);
        assert.equal(Heard.Image.Description, Shown.join(' '), `${When}: the description`);
    }
}

test('the drawing area is an image named by the caption that takes the focus', async () => {
    const Page = await OpenStartedPage();
    assert.deepEqual(await Spoken(Page), {
        Image: { Name: await Page.title(), Description: '', Focusable: true },
        Region: { Live: 'polite', Text: '' },
    });
    await Page.keyboard.press('Tab');
    assert.equal(await Focused(Page), 'form', 'Tab from the page');
});

test('the live region tells of each press of each triangle of the table, and the clearing',
     async () => {
         const Page = await OpenStartedPage();
         for (const Cycle of Expected.cycles)
             await ExpectNews(Page, Cycle.steps, Cycle.name);
     });

test('the live region tells of the errors of a vertical side, once each box is closed',
     async () => {
         const Page = await OpenStartedPage();
         await ExpectNews(Page, Expected.vertical, 'a vertical side');
     });

test('a resize, which erases the figures, is news too', async () => {
    const Page = await OpenStartedPage();
    for (const Step of Expected.cycles[0].steps.slice(0, 3))
        await Press(Page, Step.at);
    await Page.setViewportSize({ width: Viewport.width - 100, height: Viewport.height });
    await Page.waitForFunction((Width) => document.getElementById('form').width === Width,
                               Viewport.width - 100);
    const Heard = await Spoken(Page);
    assert.deepEqual([Heard.Region.Text, Heard.Image.Description], ['Cleared.', '']);
});

// The drawing area focused, a box opened: Tab and Shift+Tab leave the focus on OK, and however
// the box is closed, the focus is back on the drawing area.
for (const [Way, Close] of [
    ['Return', (Page) => Page.keyboard.press('Enter')],
    ['Space', (Page) => Page.keyboard.press('Space')],
    ['Escape', (Page) => Page.keyboard.press('Escape')],
    ['a click on OK', (Page) => Page.click('#box-ok')],
]) {
    test(`the open box keeps the focus and, closed by ${Way}, hands it back`, async () => {
        const Page = await OpenStartedPage();
        await Page.keyboard.press('Tab');
        const [A, B, C] = Expected.vertical;
        await Press(Page, A.at);
        await Press(Page, B.at);
        assert.equal(await Focused(Page), 'box-ok', 'the box opened');
        for (const Key of ['Tab', 'Shift+Tab', 'Tab', 'Tab', 'Shift+Tab']) {
            await Page.keyboard.press(Key);
            assert.equal(await Focused(Page), 'box-ok', Key);
        }
        await CloseBox(Page, Close);
        assert.equal(await Focused(Page), 'form', 'the focus back');
        await Press(Page, C.at);
        assert.equal(await Focused(Page), 'box-ok', 'the next box');
    });
}
