/*
 * Maps an element that was read back to the key and value record the editor takes. Shared keys are
 * filled first, then those of a text or of a picture.
 */
#include "GalleryDescriptor.h"

#include "shell/BoardElement.h"
#include "shell/ElementDescriptor.h"
#include "shell/TextStyleRecord.h"

using Keys = ElementDescriptor;

QVariantMap GalleryDescriptor::of(const GalleryReadBack::Element &element)
{
    // The kind is decided once, so the type tag and the keys added below cannot disagree.
    const bool text = element.kind == GalleryReadBack::Element::Kind::Text;
    QVariantMap descriptor {
        { Keys::typeKey,
            BoardElement::typeTag(text ? BoardElement::Kind::Text : BoardElement::Kind::Picture) },
        { Keys::xKey, element.x },
        { Keys::yKey, element.y },
        { Keys::widthKey, element.width },
        { Keys::heightKey, element.height },
        { Keys::rotationKey, element.rotation },
        { Keys::depthKey, element.depth },
        { Keys::nameKey, element.name },
    };
    if (text) {
        // The words go under textKey; sourceKey is set for pictures only, although a published
        // text travels as "source".
        descriptor.insert(Keys::textKey, element.text);
        descriptor.insert(TextStyleRecord::familyKey, element.fontValue);
        descriptor.insert(TextStyleRecord::weightKey, element.fontWeight);
        descriptor.insert(TextStyleRecord::styleKey, element.fontStyle);
        descriptor.insert(TextStyleRecord::sizeKey, element.sizeValue);
        descriptor.insert(Keys::colorKey, element.color);
    } else {
        descriptor.insert(Keys::symbolTypeKey, element.typeSymbol);
        descriptor.insert(Keys::sourceKey, element.source);
    }
    return descriptor;
}
