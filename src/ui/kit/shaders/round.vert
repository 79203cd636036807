#version 440

layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in vec2 localCoord;
layout(location = 2) in vec4 shapeIn;
layout(location = 3) in vec4 fillIn;
layout(location = 4) in vec4 borderIn;

layout(location = 0) out vec2 local;
layout(location = 1) out vec4 shape;
layout(location = 2) out vec4 fill;
layout(location = 3) out vec4 border;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    local = localCoord;
    shape = shapeIn;
    fill = fillIn * qt_Opacity;
    border = borderIn * qt_Opacity;
    gl_Position = qt_Matrix * vertexCoord;
}
