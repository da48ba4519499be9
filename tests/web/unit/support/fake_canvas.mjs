// A 2D canvas that keeps its pixels, for the calls ScreenCanvas makes: ImageData made and put,
// and rectangles filled with "#rrggbb".
export function fakeCanvas(width = 300, height = 150) {
  const canvas = { width, height, calls: [] };
  let pixels = null;
  const ensure = () => {
    if (!pixels || pixels.width !== canvas.width || pixels.height !== canvas.height) {
      pixels = { width: canvas.width, height: canvas.height, rgb: new Uint32Array(canvas.width * canvas.height) };
    }
    return pixels;
  };
  const set = (x, y, rgb) => {
    const p = ensure();
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.rgb[y * p.width + x] = rgb;
  };
  const context = {
    canvas,
    fillStyle: '#000000',
    options: null,
    createImageData: (w, h) => ({ width: w, height: h, data: new Uint8ClampedArray(w * h * 4) }),
    putImageData(image, dx, dy, sx = 0, sy = 0, sw = image.width, sh = image.height) {
      canvas.calls.push(['putImageData', dx + sx, dy + sy, sw, sh]);
      for (let y = sy; y < sy + sh; ++y) {
        for (let x = sx; x < sx + sw; ++x) {
          const at = 4 * (y * image.width + x);
          set(dx + x, dy + y, (image.data[at] << 16) | (image.data[at + 1] << 8) | image.data[at + 2]);
        }
      }
    },
    fillRect(x0, y0, w, h) {
      canvas.calls.push(['fillRect', x0, y0, w, h, this.fillStyle]);
      const rgb = parseInt(this.fillStyle.slice(1), 16);
      for (let y = y0; y < y0 + h; ++y) for (let x = x0; x < x0 + w; ++x) set(x, y, rgb);
    },
  };
  canvas.getContext = (kind, options) => {
    if (options) context.options = options;
    return context;
  };
  canvas.pixel = (x, y) => ensure().rgb[y * canvas.width + x];
  return canvas;
}
