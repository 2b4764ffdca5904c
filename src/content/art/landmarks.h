#pragma once
// Silhouettes that make each city's picture recognisable.
#include <cstdint>

#include "content/art/canvas.h"

namespace art {

// An iron lattice tower standing on baseY, `height` tall and `width` wide at its feet.
void drawLatticeTower(Image& image, float cx, float baseY, float width, float height, const Color& iron);
// A slim broadcast tower with two observation decks, painted in bands.
void drawBroadcastTower(Image& image, float cx, float baseY, float width, float height, const Color& a,
                        const Color& b);
// A roof with upturned eaves whose top edge sits at y.
void drawCurvedRoof(Image& image, float cx, float y, float halfWidth, float height, const Color& colour);
// A tiered pagoda: `tiers` storeys, each with a curved roof.
void drawPagoda(Image& image, float cx, float baseY, float width, float height, int tiers, const Color& wall,
                const Color& roof);
// A suspension bridge deck at deckY between x0 and x1 with two towers.
void drawSuspensionBridge(Image& image, float x0, float x1, float deckY, float towerHeight, const Color& steel);
void drawCactus(Image& image, float x, float baseY, float height, const Color& colour);
// A flat-topped desert hill.
void drawMesa(Image& image, float x0, float x1, float baseY, float height, const Color& rock, uint32_t seed);
// A band of steep rounded peaks across the picture.
void drawKarstRange(Image& image, float baseY, float minHeight, float maxHeight, int peaks, const Color& colour,
                    uint32_t seed);
// A stepped skyscraper with a spire.
void drawSpireTower(Image& image, float cx, float baseY, float width, float height, const Color& body,
                    const Color& window);
// Narrow, colourful terraced houses with balconies across [x0, x1).
void drawTubeHouses(Image& image, float x0, float x1, float baseY, float minH, float maxH, uint32_t seed);
// Cream stone apartment blocks with grey mansard roofs across [x0, x1).
void drawMansardBlocks(Image& image, float x0, float x1, float baseY, float height, uint32_t seed);

}  // namespace art
