// SPDX-License-Identifier: MIT

// The site's service worker, its files and their hash filled in by make_site.mjs: it keeps the
// files in a cache named for this version and answers the page's requests for them from it, so
// that a page visited once opens without the network. A visit that finds a new version installs
// it at once; it takes over the open pages and deletes its scope's caches of the versions before.
const Files = {{{ FILES }}}.map((File) => new URL(File, location).href);
const Prefix = `${registration.scope} `;
const Name = `${Prefix}{{{ VERSION }}}`;

addEventListener('install', (Event) => {
    // Past the browser's HTTP cache, which may still hold the version before.
    Event.waitUntil(caches.open(Name)
        .then((Cache) => Cache.addAll(Files.map((Url) => new Request(Url, { cache: 'reload' }))))
        .then(() => skipWaiting()));
});

addEventListener('activate', (Event) => {
    Event.waitUntil(caches.keys()
        .then((Names) => Promise.all(Names.filter((Old) => Old.startsWith(Prefix) && Old !== Name)
                                          .map((Old) => caches.delete(Old))))
        .then(() => clients.claim()));
});

// Only the GETs of the site's own files, whatever their query: every other request goes to the
// network as if there were no worker.
addEventListener('fetch', (Event) => {
    const Url = new URL(Event.request.url);
    Url.search = '';
    Url.hash = '';
    if (Event.request.method !== 'GET' || !Files.includes(Url.href))
        return;
    Event.respondWith(caches.open(Name).then((Cache) => Cache.match(Url.href))
                          .then((Kept) => Kept ?? fetch(Event.request)));
});
