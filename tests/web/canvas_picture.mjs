// SPDX-License-Identifier: MIT

// What the browser suite's scenarios share: the page's canvas compared with one of the pictures
// web_pictures writes.
import assert from 'node:assert/strict';

// The canvas against a picture (deflated 0xFFRRGGBB words, base64): how many pixels differ, and
// the first of them.
export async function ExpectPicture(Page, Picture, When) {
    const Result = await Page.evaluate(async (Deflated) => {
        const Bytes = Uint8Array.from(atob(Deflated), (Character) => Character.charCodeAt(0));
        const Words = new Uint32Array(await new Response(
            new Blob([Bytes]).stream().pipeThrough(new DecompressionStream('deflate')))
                                          .arrayBuffer());
        const Canvas = document.getElementById('form');
        const Shown = new Uint32Array(Canvas.getContext('2d')
                                          .getImageData(0, 0, Canvas.width, Canvas.height).data.buffer);
        if (Shown.length !== Words.length)
            return { Size: `${Canvas.width} x ${Canvas.height}` };
        let Differing = 0, First = null;
        for (let At = 0; At < Words.length; ++At) {
            const Pixel = Words[At];
            const Want = (Pixel & 0xFF00FF00) | (Pixel >>> 16 & 0xFF) | (Pixel & 0xFF) << 16;
            if (Shown[At] !== (Want >>> 0) && Differing++ === 0)
                First = [At % Canvas.width, Math.floor(At / Canvas.width)];
        }
        return { Differing, First };
    }, Picture);
    assert.equal(Result.Size, undefined, `${When}: the canvas is ${Result.Size}`);
    assert.equal(Result.Differing, 0, `${When}: ${Result.Differing} pixels differ, first at ` +
                                      `${Result.First}`);
}
