// SPDX-License-Identifier: MIT

// node make_site.mjs SITE WORKER FILE...
// The site: a folder SITE, made anew, of the FILEs (the page, its web app manifest and the icons
// the manifest names) and the service worker WORKER with their names and the hash of their
// contents in place of its {{{ FILES }}} and {{{ VERSION }}}, so that the worker changes, and a
// browser installs it again, whenever one of them does.
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { basename, join } from 'node:path';

const [Site, Worker, ...Files] = process.argv.slice(2);
rmSync(Site, { recursive: true, force: true });
mkdirSync(Site, { recursive: true });
const Hash = createHash('sha256');
for (const File of Files) {
    const Content = readFileSync(File);
    copyFileSync(File, join(Site, basename(File)));
    Hash.update(`${basename(File)} ${Content.length}\n`).update(Content);
}
const Names = JSON.stringify(Files.map((File) => basename(File)));
const Code = readFileSync(Worker, 'utf8').replace('{{{ FILES }}}', () => Names)
                 .replace('{{{ VERSION }}}', () => Hash.digest('hex').slice(0, 16));
writeFileSync(join(Site, basename(Worker)), Code);
