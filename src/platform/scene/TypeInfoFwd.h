#pragma once

namespace platform {

// What a header needs to declare a type's static Describe; the definition in the
// .cpp includes platform/scene/TypeInfo.h for the whole builder.
class FieldSource;
struct TypeInfo;
template <class T>
class TypeBuilder;
/// Reads one field value of type V; specialise it for new kinds of value.
template <class V, class Enable = void>
struct FieldReader;
/// The values a count, size or index of a scene may take, both ends included.
struct IntRange {
    int lo, hi;
};
/// The values a rate, speed or size of a scene may take, both ends included.
struct FloatRange {
    float lo, hi;
};

}  // namespace platform
