// All lighting is done per vertex: the meshes are fine enough, and pixels are what a weak GPU pays for.
VARYING vec3 shade;

void MAIN()
{
    vec3 world = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
    vec3 toLamp = normalize(lamp - world);
    vec3 toEye = normalize(CAMERA_POSITION - world);

    vec3 keyColour = mix(vec3(1.02, 0.86, 0.64), vec3(0.26, 0.42, 0.74), night);
    vec3 ambient = mix(vec3(0.25, 0.19, 0.27), vec3(0.10, 0.13, 0.25), night);
    vec3 rimColour = mix(vec3(0.50, 0.30, 0.36), vec3(0.20, 0.36, 0.70), night);

    float pool = 1.0 - smoothstep(0.3 * reach, reach, length((world.xz - lamp.xz) * vec2(0.72, 1.0)));
    float key = smoothstep(-0.2, 0.95, dot(normal, toLamp));
    float facing = max(dot(normal, toEye), 0.0);
    float rim = pow(1.0 - facing, 3.0) * smoothstep(-0.6, 0.5, normal.y) * rimLight;
    float highlight = pow(max(dot(normal, normalize(toLamp + toEye)), 0.0), 14.0) * UV0.y;

    vec3 light = ambient + keyColour * (key * pool + 0.13 * facing) + accent * (0.3 + 0.5 * facing);
    float brightness = dot(COLOR.rgb, vec3(0.3, 0.55, 0.15));
    // Lamps turn blue with the night; fire, which glows at 2 or more, does not.
    vec3 own = mix(COLOR.rgb, brightness * vec3(0.30, 0.52, 0.98), night * step(UV0.x, 1.99)) * UV0.x;
    vec3 colour = COLOR.rgb * light + own + keyColour * highlight * (0.25 + 0.75 * pool) + (rimColour + accent) * rim;

    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    vec2 screen = POSITION.xy / max(POSITION.w, 0.1);
    colour *= 1.0 - vignette * smoothstep(0.5, 2.0, dot(screen, screen));
    shade = mix(vec3(dot(colour, vec3(0.3, 0.55, 0.15))), colour, saturation);
}
