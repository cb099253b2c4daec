/*
 * Checks an element against fixed lists of names and throws a Refusal for what is not in them. The
 * check covers the element and its own attributes but not its children, so a caller has to hand
 * over each element in turn. The lists are built at start-up and then only read; two of them also
 * answer is_drawn and is_inherited.
 */
#include "tools/bake/vocabulary.hpp"

#include "tools/bake/document.hpp"
#include "tools/bake/values.hpp"

#include <set>

namespace bake {
namespace {

using Words = std::set<std::string, std::less<>>;

// This runs while globals are being initialised, which works because split depends on no other
// global. The space is the only separator, so each string literal that is continued on the next
// line has to end in one.
Words words(std::string_view list) {
    const auto all = split(list, " ");
    return {all.begin(), all.end()};
}

// The test for live elements reads this list through is_drawn, so a name here may be live, while
// one in other_elements may not.
const Words drawn = words("g use path rect circle ellipse line polyline polygon text");

const Words other_elements =
    words("svg defs title desc tspan linearGradient radialGradient stop pattern clipPath mask marker filter feBlend "
          "feColorMatrix feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap "
          "feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge feMergeNode feMorphology "
          "feOffset fePointLight feSpecularLighting feSpotLight feTile feTurbulence");

const Words inherited =
    words("fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin "
          "stroke-miterlimit stroke-dasharray stroke-dashoffset paint-order color font-family font-size font-weight "
          "font-style font-variant letter-spacing text-anchor text-decoration clip-rule marker-start marker-mid "
          "marker-end shape-rendering color-interpolation-filters xml:space");

const Words other_attributes = words(
    "id href xmlns xmlns:xi viewBox preserveAspectRatio overflow transform opacity filter mask clip-path style x y "
    "width height rx ry cx cy r fx fy fr x1 y1 x2 y2 dx dy d points offset stop-color stop-opacity gradientUnits "
    "gradientTransform spreadMethod patternUnits patternContentUnits patternTransform clipPathUnits maskUnits "
    "maskContentUnits markerWidth markerHeight markerUnits refX refY orient filterUnits primitiveUnits in in2 result "
    "mode type values operator k1 k2 k3 k4 stdDeviation baseFrequency numOctaves seed stitchTiles scale "
    "xChannelSelector yChannelSelector flood-color flood-opacity radius slope intercept amplitude exponent "
    "tableValues surfaceScale diffuseConstant specularConstant specularExponent lighting-color azimuth elevation z "
    "pointsAtX pointsAtY pointsAtZ limitingConeAngle order kernelMatrix divisor bias preserveAlpha edgeMode "
    "data-name data-symbol data-frames data-labels data-loop data-on data-label data-keys data-pivot data-when "
    "data-hit data-button data-block data-mask data-file data-each data-still data-loose data-detail data-wrap");

} // namespace

void check_vocabulary(pugi::xml_node element) {
    const std::string name = element.name();
    if (!drawn.contains(name) && !other_elements.contains(name))
        throw Refusal(element, "unknown element <" + name + '>');
    Words seen;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string key = attribute.name();
        const std::string value = attribute.value();
        // The place attribute is tested by itself because it stands in neither list.
        if (key != place_attribute && !inherited.contains(key) && !other_attributes.contains(key))
            throw Refusal(element, "unknown attribute " + key);
        // The pugixml parser keeps repeated attributes, so a second one has to be looked for here.
        if (!seen.insert(key).second) throw Refusal(element, key + " is given twice");
        if (key == "font-family" && value != "Lato" && value != "Vollkorn")
            throw Refusal(element, "unknown font \"" + value + "\": there are Lato and Vollkorn");
        // The matrix is thrown away: parsing it here serves to refuse a bad transform along with
        // its element.
        if (key == "transform") read(element, "transform", parse_transform);
    }
    if (is_live(element) && !is_drawn(name)) throw Refusal(element, '<' + name + "> cannot be live");
}

bool is_drawn(std::string_view element) {
    // Words compares with std::less<>, so a string_view is looked up without making a string.
    return drawn.contains(element);
}

bool is_inherited(std::string_view attribute) {
    return inherited.contains(attribute);
}

} // namespace bake
