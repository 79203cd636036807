#version 440

// shape: half the width and height, the corners' radius and the border's width, in the item's units.
layout(location = 0) in vec2 local;
layout(location = 1) in vec4 shape;
layout(location = 2) in vec4 fill;
layout(location = 3) in vec4 border;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main()
{
    // The distance outside the rounded outline, negative inside it.
    vec2 corner = abs(local) - shape.xy + shape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
    // One pixel in the item's units, so that the edge is smoothed over a pixel whatever the item's scale.
    float pixel = max(length(vec2(dFdx(outside), dFdy(outside))), 1e-4);
    float covered = clamp(0.5 - outside / pixel, 0.0, 1.0);
    float filled = shape.w > 0.0 ? clamp(0.5 - (outside + shape.w) / pixel, 0.0, 1.0) : 1.0;
    fragColor = mix(border, fill, filled) * covered;
}
