// SPDX-License-Identifier: MIT

// Makes docs/screenshot-web.png: the real page, build/web/window/triangle.html, in headless
// Chromium with a finished construction, pressed as scripts/screenshot.sh presses the program.
//   node scripts/screenshot-web.mjs      (after the web build: ./run.sh --web)
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const { chromium } = createRequire(new URL('../tests/web/package.json', import.meta.url))(
    'playwright-core');
const Root = new URL('..', import.meta.url);
const Browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const Page = await Browser.newPage({ viewport: { width: 1000, height: 640 } });
await Page.goto(pathToFileURL(fileURLToPath(new URL('build/web/window/triangle.html', Root))).href);
await Page.waitForFunction(() => document.getElementById('form').width === innerWidth);
// Each press waits for its mark: the vertex's dot, then on C the red altitude's start.
const Shows = (X, Y, Rgb) => Page.waitForFunction(([X, Y, Rgb]) => {
    const Pixel = document.getElementById('form').getContext('2d').getImageData(X, Y, 1, 1).data;
    return Rgb.every((Value, At) => Pixel[At] === Value);
}, [X, Y, Rgb]);
for (const [X, Y, Mark] of [[180, 560, [0, 0, 0]], [860, 420, [0, 0, 0]], [420, 130, [255, 0, 0]]]) {
    await Page.mouse.click(X + 0.5, Y + 0.5);
    await Shows(X, Y, Mark);
}
const Out = fileURLToPath(new URL('docs/screenshot-web.png', Root));
await Page.screenshot({ path: Out });
await Browser.close();
console.log(`wrote ${Out}`);
