// The game's icon for desktop menus: the lion on the selected cell's yellow tile, as the grid shows it,
// at the sizes the hicolor icon theme is most asked for.
const path = require('path');
const { ASSETS, renderSvg, svgDoc } = require('./lib/util');
const { recipes } = require('./lib/animals');
const { tile, animalOn, DEFS } = require('./lib/tiles');

const SIZES = [48, 64, 128, 256];
const FRAME = 2;  // selected: bright yellow with an orange border, clear on light and dark panels
const svg = svgDoc(64, 64, tile(FRAME) + animalOn(recipes.lion.body(), FRAME, 0, 'icon'), DEFS);
for (const px of SIZES) renderSvg(svg, path.join(ASSETS, 'icon', `animal-sudoku-${px}.png`), px);
console.log(`icon: ${SIZES.length} sizes`);
