// SPDX-License-Identifier: MIT

// What reaches a form's press handler for each kind of input, in the browser engine
// TRIANGLE_ENGINE names (engine.mjs): the spy page
// (TRIANGLE_SPY_PAGE, spy_main.cpp) keeps each press as [Button, Shift, X, Y]. Every case ends
// with a plain left click at (600, 400), which shows that what came before it was taken, or not.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { Engine, Lacks, Launch, PointerPress } from './engine.mjs';

let Browser;
before(async () => {
    Browser = await Launch();
});
after(async () => Browser.close());

const Last = ['mbLeft', 'ssLeft', 600, 400];

// Action with Keys held on the keyboard.
async function Holding(Page, Keys, Action) {
    for (const Key of Keys)
        await Page.keyboard.down(Key);
    await Action();
    for (const Key of Keys)
        await Page.keyboard.up(Key);
}

const Cases = [
    { Name: 'a left click', Presses: [['mbLeft', 'ssLeft', 10, 20]],
      Do: (Page) => Page.mouse.click(10.5, 20.5) },
    { Name: 'a right click with Shift and Control', Skip: Lacks.OtherButtonUp,
      Presses: [['mbRight', 'ssShift,ssCtrl,ssRight', 11, 21]],
      Do: (Page) => Holding(Page, ['Shift', 'Control'],
                            () => Page.mouse.click(11.5, 21.5, { button: 'right' })) },
    { Name: 'a middle click with Alt', Skip: Lacks.OtherButtonUp,
      Presses: [['mbMiddle', 'ssAlt,ssMiddle', 12, 22]],
      Do: (Page) => Holding(Page, ['Alt'], () => Page.mouse.click(12.5, 22.5, { button: 'middle' })) },
    { Name: 'a double click: its second press is marked',
      Presses: [['mbLeft', 'ssLeft', 30, 40], ['mbLeft', 'ssLeft,ssDouble', 30, 40]],
      Do: (Page) => Page.mouse.dblclick(30.5, 40.5) },
    { Name: 'a triple click: the count starts anew after the double click',
      Skip: Lacks.OtherButtonUp,
      Presses: [['mbRight', 'ssRight', 30, 40], ['mbRight', 'ssRight,ssDouble', 30, 40],
                ['mbRight', 'ssRight', 30, 40]],
      Do: (Page) => Page.mouse.click(30.5, 40.5, { button: 'right', clickCount: 3 }) },
    { Name: 'a right press while the left is held', Skip: Lacks.OtherButtonUp,
      Presses: [['mbLeft', 'ssLeft', 50, 60], ['mbRight', 'ssLeft,ssRight', 50, 60]],
      Do: async (Page) => {
          await Page.mouse.move(50.5, 60.5);
          await Page.mouse.down();
          await Page.mouse.down({ button: 'right' });
          await Page.mouse.up({ button: 'right' });
          await Page.mouse.up();
      } },
    { Name: 'a finger\'s tap', Touch: true, Skip: Lacks.Touch,
      Presses: [['mbLeft', 'ssLeft', 70, 80]],
      Do: (Page) => Page.touchscreen.tap(70.5, 80.5) },
    { Name: 'a pen\'s press', Skip: Lacks.Pen, Presses: [['mbLeft', 'ssLeft', 90, 100]],
      Do: (Page) => PointerPress(Page, 90.5, 100.5, { PointerType: 'pen' }) },
    { Name: 'the wheel', Presses: [],
      Do: async (Page) => {
          await Page.mouse.move(200, 200);
          await Page.mouse.wheel(0, 120);
          await Page.mouse.wheel(120, 0);
      } },
    { Name: 'the back and forward buttons', Skip: Lacks.BackForward, Presses: [],
      Do: async (Page) => {
          for (const Button of ['back', 'forward'])
              await PointerPress(Page, 200, 200, { Button });
      } },
];

for (const Case of Cases) {
    test(Case.Name, { skip: Case.Skip }, async () => {
        const Page = await Browser.newPage({ viewport: { width: 640, height: 480 },
                                             hasTouch: Case.Touch ?? false });
        const Url = pathToFileURL(process.env.TRIANGLE_SPY_PAGE).href;
        await Page.goto(Url);
        await Page.waitForFunction(() => Array.isArray(window.Presses));
        // No history that the back button could leave the page for (Chromium's new page has its
        // blank page in it; the others' first navigation takes its place).
        if (Engine === 'chromium') {
            const Session = await Page.context().newCDPSession(Page);
            await Session.send('Page.resetNavigationHistory');
            await Session.detach();
        }
        await Case.Do(Page);
        await Page.mouse.click(600.5, 400.5);
        await Page.waitForFunction((Count) => window.Presses.length >= Count,
                                   Case.Presses.length + 1);
        assert.deepEqual(await Page.evaluate(() => window.Presses), [...Case.Presses, Last]);
        assert.equal(await Page.url(), Url, 'still the page');
        await Page.context().close();
    });
}

// A press goes to the window pixel under the pointer: each window pixel is Scale x Scale device
// pixels (Scale the ratio where it is a whole number, else 1), so the CSS point X is window pixel
// floor(X * Ratio / Scale), here for a click and a tap at fractional CSS points, (10.8, 20.3) and
// (100.4, 50.6), and at whole ones, (11, 21) and (101, 51), which are all some drivers reach.
const Points = { fractional: [[10.8, 20.3], [100.4, 50.6]], whole: [[11, 21], [101, 51]] };
const RatioCases = [
    { Ratio: 0.5, fractional: [[5, 10], [50, 25]], whole: [[5, 10], [50, 25]] },
    { Ratio: 0.75, fractional: [[8, 15], [75, 37]], whole: [[8, 15], [75, 38]] },
    { Ratio: 0.9, fractional: [[9, 18], [90, 45]], whole: [[9, 18], [90, 45]] },
    { Ratio: 1, fractional: [[10, 20], [100, 50]], whole: [[11, 21], [101, 51]] },
    { Ratio: 1.25, fractional: [[13, 25], [125, 63]], whole: [[13, 26], [126, 63]] },
    { Ratio: 1.5, fractional: [[16, 30], [150, 75]], whole: [[16, 31], [151, 76]] },
    { Ratio: 2, fractional: [[10, 20], [100, 50]], whole: [[11, 21], [101, 51]] },
    { Ratio: 2.25, fractional: [[24, 45], [225, 113]], whole: [[24, 47], [227, 114]] },
    { Ratio: 3, fractional: [[10, 20], [100, 50]], whole: [[11, 21], [101, 51]] },
];

for (const Row of RatioCases) {
    for (const Kind of ['fractional', 'whole']) {
        const Skip = (!Number.isInteger(Row.Ratio) && Lacks.FractionalScale) ||
                     (Kind === 'fractional' && Lacks.FractionalPoints);
        test(`at a device pixel ratio of ${Row.Ratio} a press at ${Kind} CSS points goes to the ` +
             'window pixel under it', { skip: Skip }, async (t) => {
            const Page = await Browser.newPage({ viewport: { width: 640, height: 480 },
                                                 deviceScaleFactor: Row.Ratio,
                                                 hasTouch: !Lacks.Touch });
            await Page.goto(pathToFileURL(process.env.TRIANGLE_SPY_PAGE).href);
            await Page.waitForFunction(() => Array.isArray(window.Presses));
            const [[Click, Tap], [ClickPixel, TapPixel]] = [Points[Kind], Row[Kind]];
            const Presses = [['mbLeft', 'ssLeft', ...ClickPixel]];
            await Page.mouse.click(...Click);
            if (Lacks.Touch)
                t.diagnostic(`no tap: ${Lacks.Touch}`);
            else {
                await Page.touchscreen.tap(...Tap);
                Presses.push(['mbLeft', 'ssLeft', ...TapPixel]);
            }
            await Page.waitForFunction((Count) => window.Presses.length >= Count, Presses.length);
            assert.deepEqual(await Page.evaluate(() => window.Presses), Presses);
            await Page.context().close();
        });
    }
}
