// SPDX-License-Identifier: MIT

// The site folder (TRIANGLE_SITE, packaging/web) as an app, in headless Chromium with a profile on
// disk, as installing and service workers need: served over http from a server of the test's own,
// the page is installable, and once visited it opens and draws with the network off, until a new
// version served replaces it; opened from its file (TRIANGLE_PAGE), the same page is no app.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { ExpectPicture } from './canvas_picture.mjs';

const Site = process.env.TRIANGLE_SITE;
const PagePath = process.env.TRIANGLE_PAGE;
const Expected = JSON.parse(readFileSync(process.env.TRIANGLE_PICTURES, 'utf8'));
const Viewport = { width: Expected.width, height: Expected.height };
const [FirstCycle] = Expected.cycles;
const Worker = 'service-worker.js';
const Types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png',
                '.txt': 'text/plain; charset=utf-8' };

// The files of the folder Server.Root, by their names, as a static host serves them that lets
// browsers keep them an hour; with Server.Offline, every connection is dropped unanswered.
let Server, Origin;
before(async () => {
    Server = createServer((Request, Response) => {
        if (Server.Offline)
            return Request.socket.destroy();
        const Name = decodeURIComponent(new URL(Request.url, Origin).pathname.slice(1));
        const Type = Types[extname(Name)];
        if (Name.includes('/') || !Type || !readdirSync(Server.Root).includes(Name))
            return Response.writeHead(404).end();
        Response.writeHead(200, { 'Content-Type': Type, 'Cache-Control': 'max-age=3600' })
                .end(readFileSync(join(Server.Root, Name)));
    });
    await new Promise((Listening) => Server.listen(0, '127.0.0.1', Listening));
    Origin = `http://127.0.0.1:${Server.address().port}`;
});
after(async () => {
    Server.closeAllConnections();
    await new Promise((Closed) => Server.close(Closed));
});

// A folder of its own, deleted after the tests.
const Folders = [];
function Folder() {
    const Made = mkdtempSync(join(tmpdir(), 'triangle-app-'));
    Folders.push(Made);
    return Made;
}
after(() => Folders.forEach((Made) => rmSync(Made, { recursive: true, force: true })));

// Chromium on a profile of its own, on disk, closed after the test; the server on Root, with the
// network on.
async function Launch(Test, Root = Site) {
    Server.Root = Root;
    Server.Offline = false;
    const Profile = Folder();
    const Context = await chromium.launchPersistentContext(
        Profile, { executablePath: '/usr/bin/chromium', viewport: Viewport });
    Test.after(() => Context.close());
    const [Page] = Context.pages();
    return { Context, Page };
}

async function WaitStarted(Page) {
    await Page.waitForFunction(() => document.title !== '' &&
                                     document.getElementById('form').width === innerWidth);
}

// The first visit: the page, once its service worker controls it.
async function Visit(Page) {
    await Page.goto(`${Origin}/triangle.html`);
    await WaitStarted(Page);
    await Page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function Reload(Page) {
    await Page.reload();
    await WaitStarted(Page);
}

async function GoOffline(Context) {
    Server.Offline = true;
    await Context.setOffline(true);
}

async function DrawsTheFirstTriangle(Page, When) {
    for (const [Number, Step] of FirstCycle.steps.slice(0, 3).entries()) {
        await Page.mouse.click(Step.at[0] + 0.5, Step.at[1] + 0.5);
        await ExpectPicture(Page, Step.picture, `${When}, press ${Number + 1}`);
    }
}

// The names of the site's caches, and the addresses each holds.
async function Caches(Page) {
    return Page.evaluate(async () => Promise.all((await caches.keys()).map(async (Name) => [
        Name, (await (await caches.open(Name)).keys()).map((Request) => Request.url).sort()])));
}

test('opened from its file, the page is no app and asks for nothing', async (Test) => {
    const { Page } = await Launch(Test);
    const Requests = [];
    Page.on('request', (Request) => Requests.push(Request.url()));
    await Page.goto(pathToFileURL(PagePath).href);
    await WaitStarted(Page);
    assert.equal(await Page.locator('link[rel=manifest]').count(), 0, 'a manifest link');
    assert.deepEqual(Requests, [pathToFileURL(PagePath).href], 'no request but the page');
    assert.ok(readFileSync(join(Site, 'triangle.html')).equals(readFileSync(PagePath)),
              'the site\'s page is the page');
});

test('served, the page installs: its manifest, its icons, no installability error',
     async (Test) => {
    const { Context, Page } = await Launch(Test);
    await Page.goto(`${Origin}/triangle.html`);
    await WaitStarted(Page);
    const Session = await Context.newCDPSession(Page);
    const { installabilityErrors } = await Session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const Shown = await Page.evaluate(async () => {
        const Address = document.querySelector('link[rel=manifest]').href;
        const Manifest = await (await fetch(Address)).json();
        const Icons = await Promise.all(Manifest.icons.map(async (Icon) => {
            const Picture = new Image();
            Picture.src = new URL(Icon.src, Address).href;
            await Picture.decode();
            return [Icon.sizes, `${Picture.naturalWidth}x${Picture.naturalHeight}`];
        }));
        const Background = getComputedStyle(document.body).backgroundColor.match(/\d+/g)
                               .map((Channel) => Number(Channel).toString(16).padStart(2, '0'));
        return { Manifest, Icons, Start: new URL(Manifest.start_url, Address).href,
                 Background: `#${Background.join('')}` };
    });
    assert.equal(Shown.Manifest.name, 'Triangle');
    assert.equal(Shown.Manifest.display, 'standalone');
    assert.equal(Shown.Start, `${Origin}/triangle.html`);
    assert.equal(Shown.Manifest.background_color.toLowerCase(), Shown.Background,
                 'the manifest\'s background is the page\'s');
    assert.deepEqual(Shown.Icons, [['192x192', '192x192'], ['512x512', '512x512']]);
});

// On a host whose folder holds another file beside the site, which the worker leaves to the
// network (past the HTTP cache too, which would keep it an hour).
test('visited once, it opens and draws offline, from one cache of the site\'s own files',
     async (Test) => {
    const Root = Folder();
    cpSync(Site, Root, { recursive: true });
    writeFileSync(join(Root, 'elsewhere.txt'), 'not the site\'s');
    const { Context, Page } = await Launch(Test, Root);
    await Visit(Page);
    const Fetch = (Name) => Page.evaluate(async (Name) => {
        try {
            return await (await fetch(Name, { cache: 'no-store' })).text();
        } catch {
            return 'failed';
        }
    }, Name);
    assert.equal(await Fetch('elsewhere.txt'), 'not the site\'s', 'online');
    const Files = readdirSync(Site).filter((Name) => Name !== Worker)
                      .map((Name) => `${Origin}/${Name}`).sort();
    const [[Name, Kept], ...Others] = await Caches(Page);
    assert.deepEqual(Kept, Files, `the cache ${Name}`);
    assert.deepEqual(Others, [], 'other caches');
    await GoOffline(Context);
    assert.equal(await Fetch('elsewhere.txt'), 'failed', 'offline');
    await Reload(Page);
    await DrawsTheFirstTriangle(Page, 'offline');
});

// The next version as a build makes it: the page changed, made into a site by the build's tool.
function MakeNextSite() {
    const Next = Folder();
    const Page = join(Next, 'triangle.html');
    const Html = readFileSync(join(Site, 'triangle.html'), 'utf8');
    const At = Html.lastIndexOf('</body>');
    writeFileSync(Page, `${Html.slice(0, At)}<p id="next-version" hidden></p>\n${Html.slice(At)}`);
    const Tool = fileURLToPath(new URL('../../packaging/web/make_site.mjs', import.meta.url));
    const Template = fileURLToPath(new URL(`../../packaging/web/${Worker}`, import.meta.url));
    const Others = readdirSync(Site).filter((Name) => Name !== Worker && Name !== 'triangle.html')
                       .map((Name) => join(Site, Name));
    execFileSync(process.execPath, [Tool, join(Next, 'site'), Template, Page, ...Others]);
    return join(Next, 'site');
}

test('a new version replaces the cached one on the next visit, and then offline', async (Test) => {
    const { Context, Page } = await Launch(Test);
    await Visit(Page);
    const [[Before]] = await Caches(Page);
    Server.Root = MakeNextSite();
    await Reload(Page);
    // The new worker deletes the caches before its own as it activates, which it may have done
    // before the page is there to hear of it: the names as each poll last read them, until one
    // other than the first is left or Playwright's time is up, then what there is.
    await Page.waitForFunction((Old) => {
        caches.keys().then((Names) => { window.CacheNames = Names; });
        return window.CacheNames?.length === 1 && window.CacheNames[0] !== Old;
    }, Before).catch(() => {});
    const [[After], ...Others] = await Caches(Page);
    assert.notEqual(After, Before, 'the new version\'s cache');
    assert.deepEqual(Others, [], 'other caches');
    await Reload(Page);
    assert.equal(await Page.locator('#next-version').count(), 1, 'the next visit');
    await GoOffline(Context);
    await Reload(Page);
    assert.equal(await Page.locator('#next-version').count(), 1, 'offline');
    await DrawsTheFirstTriangle(Page, 'the new version offline');
});
