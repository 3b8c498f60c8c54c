// SPDX-License-Identifier: MIT

// node make_page.mjs SHELL SCRIPT WASM PAGE
// The page: the shell (page.html) with the program's WebAssembly, deflated and as base64, in place
// of its {{{ PROGRAM }}}, and the program's script in place of its {{{ SCRIPT }}}, both inline, so
// that the page is one file. Deflated, the WebAssembly is 40 % of its size, and every character of
// the page costs the browser's parser time before the program can start. A "</script" inside the
// script would end its element: it is escaped. Base64 holds none, and neither "--" nor ">".
import { readFileSync, writeFileSync } from 'node:fs';
import { constants, deflateRawSync } from 'node:zlib';

const [Shell, Script, Wasm, Page] = process.argv.slice(2);
const Packed = deflateRawSync(readFileSync(Wasm), { level: constants.Z_BEST_COMPRESSION });
const Code = readFileSync(Script, 'utf8').replaceAll('</script', '<\\/script');
const Html = readFileSync(Shell, 'utf8')
                 .replace('{{{ PROGRAM }}}', () => `<!--${Packed.toString('base64')}-->`)
                 .replace('{{{ SCRIPT }}}', () => `<script>\n${Code}\n</script>`);
writeFileSync(Page, Html);
