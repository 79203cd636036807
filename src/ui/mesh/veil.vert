VARYING vec4 shade;

void MAIN()
{
    vec3 colour = COLOR.rgb * tint;
    shade = vec4(mix(vec3(dot(colour, vec3(0.3, 0.55, 0.15))), colour, saturation), COLOR.a) * strength;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
