// Two pictures of the same screen compared the way a person would see them: a pixel of one
// matches when the other has a pixel of nearly its colour within `radius` pixels (text and
// edges rasterised a little differently by the browser's GL and the desktop's renderer, as the
// vowel marks' positions are allowed 2 px). Returns the share of pixels of `a` without a match,
// over `rect` ([x, y, w, h]) or the whole picture.
export async function mismatch(context, a, b, { rect = null, radius = 2, tolerance = 48 } = {}) {
  const page = await context.newPage();
  try {
    return await page.evaluate(
        async ({ a, b, rect, radius, tolerance }) => {
          const pixels = async (base64) => {
            const image = new Image();
            image.src = "data:image/png;base64," + base64;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const g = canvas.getContext("2d");
            g.drawImage(image, 0, 0);
            return g.getImageData(0, 0, image.width, image.height);
          };
          const [pa, pb] = await Promise.all([pixels(a), pixels(b)]);
          if (pa.width !== pb.width || pa.height !== pb.height)
            return { share: 1, why: `sizes ${pa.width}x${pa.height} and ${pb.width}x${pb.height}` };
          const [x0, y0, w, h] = rect ?? [0, 0, pa.width, pa.height];
          let unmatched = 0;
          for (let y = y0; y < y0 + h; ++y)
            for (let x = x0; x < x0 + w; ++x) {
              const i = (y * pa.width + x) * 4;
              let found = false;
              for (let dy = -radius; dy <= radius && !found; ++dy)
                for (let dx = -radius; dx <= radius && !found; ++dx) {
                  const u = x + dx, v = y + dy;
                  if (u < 0 || v < 0 || u >= pb.width || v >= pb.height) continue;
                  const j = (v * pb.width + u) * 4;
                  found = Math.abs(pa.data[i] - pb.data[j]) <= tolerance &&
                          Math.abs(pa.data[i + 1] - pb.data[j + 1]) <= tolerance &&
                          Math.abs(pa.data[i + 2] - pb.data[j + 2]) <= tolerance;
                }
              if (!found) ++unmatched;
            }
          return { share: unmatched / (w * h), why: `${unmatched} of ${w * h} pixels unmatched` };
        },
        { a: a.toString("base64"), b: b.toString("base64"), rect, radius, tolerance });
  } finally {
    await page.close();
  }
}
