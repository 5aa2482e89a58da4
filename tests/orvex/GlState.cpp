/*
 * Takes a snapshot of the current context's GL state as named lists of doubles and compares two
 * such snapshots. ReadGlState walks a table of plain queries, then adds the values that need a
 * further argument, such as a face, a light or a texture target. A test reads once before and once
 * after some drawing and passes both maps to GlStateDifferences, where an empty result means that
 * none of the recorded values changed. A GL context must be current for both readings.
 */
#include "GlState.h"

#include <GL/gl.h>

#include <cstdint>
#include <sstream>

namespace {

// Selects the GL call that reads a value: glIsEnabled, glGetFloatv or glGetIntegerv.
enum class Kind { Enabled, Float, Integer };

struct Query {
    const char* name;
    GLenum value;
    Kind kind;
    // How many values GL writes for this name. It sizes the buffer handed to GL, so a count that
    // is too small lets GL write past the end: a matrix needs 16, a polygon mode 2, one for each
    // face.
    int count;
};

// The # operator takes the argument unexpanded, so the key is the text GL_FOG and not its number,
// and the name cannot drift from the constant queried.
#define ORVEX_SWITCH(e) {#e, e, Kind::Enabled, 1}
#define ORVEX_FLOATS(e, n) {#e, e, Kind::Float, n}
#define ORVEX_INTEGERS(e, n) {#e, e, Kind::Integer, n}

// Colours are read as floats because glGetIntegerv would scale them to the integer range. Masks
// are read as integers because a float keeps only 24 significant bits, too few for a stencil mask
// of 32 ones. Booleans such as GL_DEPTH_WRITEMASK come back from the integer query as 0 or 1. A
// new row is picked up by ReadGlState without further code.
const Query kQueries[] = {
    ORVEX_SWITCH(GL_ALPHA_TEST), ORVEX_SWITCH(GL_AUTO_NORMAL), ORVEX_SWITCH(GL_BLEND),
    ORVEX_SWITCH(GL_CLIP_PLANE0), ORVEX_SWITCH(GL_CLIP_PLANE1), ORVEX_SWITCH(GL_CLIP_PLANE5),
    ORVEX_SWITCH(GL_COLOR_LOGIC_OP), ORVEX_SWITCH(GL_COLOR_MATERIAL), ORVEX_SWITCH(GL_CULL_FACE),
    ORVEX_SWITCH(GL_DEPTH_TEST), ORVEX_SWITCH(GL_DITHER), ORVEX_SWITCH(GL_FOG), ORVEX_SWITCH(GL_LIGHT0),
    ORVEX_SWITCH(GL_LIGHT1), ORVEX_SWITCH(GL_LIGHT7), ORVEX_SWITCH(GL_LIGHTING), ORVEX_SWITCH(GL_LINE_SMOOTH),
    ORVEX_SWITCH(GL_LINE_STIPPLE), ORVEX_SWITCH(GL_NORMALIZE), ORVEX_SWITCH(GL_POINT_SMOOTH),
    ORVEX_SWITCH(GL_POLYGON_OFFSET_FILL), ORVEX_SWITCH(GL_POLYGON_SMOOTH), ORVEX_SWITCH(GL_POLYGON_STIPPLE),
    ORVEX_SWITCH(GL_SCISSOR_TEST), ORVEX_SWITCH(GL_STENCIL_TEST), ORVEX_SWITCH(GL_TEXTURE_1D),
    ORVEX_SWITCH(GL_TEXTURE_2D), ORVEX_SWITCH(GL_TEXTURE_GEN_S), ORVEX_SWITCH(GL_TEXTURE_GEN_T),
    ORVEX_SWITCH(GL_VERTEX_ARRAY), ORVEX_SWITCH(GL_NORMAL_ARRAY), ORVEX_SWITCH(GL_COLOR_ARRAY),
    ORVEX_SWITCH(GL_TEXTURE_COORD_ARRAY),

    ORVEX_FLOATS(GL_CURRENT_COLOR, 4), ORVEX_FLOATS(GL_CURRENT_TEXTURE_COORDS, 4),
    ORVEX_FLOATS(GL_CURRENT_NORMAL, 3), ORVEX_FLOATS(GL_CURRENT_RASTER_POSITION, 4), ORVEX_INTEGERS(GL_EDGE_FLAG, 1),
    ORVEX_INTEGERS(GL_MATRIX_MODE, 1), ORVEX_FLOATS(GL_MODELVIEW_MATRIX, 16), ORVEX_FLOATS(GL_PROJECTION_MATRIX, 16),
    ORVEX_FLOATS(GL_TEXTURE_MATRIX, 16), ORVEX_INTEGERS(GL_MODELVIEW_STACK_DEPTH, 1),
    ORVEX_INTEGERS(GL_PROJECTION_STACK_DEPTH, 1), ORVEX_INTEGERS(GL_TEXTURE_STACK_DEPTH, 1),
    ORVEX_INTEGERS(GL_ATTRIB_STACK_DEPTH, 1), ORVEX_INTEGERS(GL_CLIENT_ATTRIB_STACK_DEPTH, 1),
    ORVEX_INTEGERS(GL_VIEWPORT, 4), ORVEX_FLOATS(GL_DEPTH_RANGE, 2), ORVEX_INTEGERS(GL_SCISSOR_BOX, 4),

    ORVEX_INTEGERS(GL_BLEND_SRC, 1), ORVEX_INTEGERS(GL_BLEND_DST, 1), ORVEX_INTEGERS(GL_LOGIC_OP_MODE, 1),
    ORVEX_INTEGERS(GL_COLOR_WRITEMASK, 4), ORVEX_FLOATS(GL_COLOR_CLEAR_VALUE, 4), ORVEX_INTEGERS(GL_DRAW_BUFFER, 1),
    ORVEX_INTEGERS(GL_READ_BUFFER, 1), ORVEX_INTEGERS(GL_ALPHA_TEST_FUNC, 1), ORVEX_FLOATS(GL_ALPHA_TEST_REF, 1),
    ORVEX_INTEGERS(GL_DEPTH_FUNC, 1), ORVEX_INTEGERS(GL_DEPTH_WRITEMASK, 1), ORVEX_FLOATS(GL_DEPTH_CLEAR_VALUE, 1),
    ORVEX_INTEGERS(GL_STENCIL_FUNC, 1), ORVEX_INTEGERS(GL_STENCIL_REF, 1), ORVEX_INTEGERS(GL_STENCIL_WRITEMASK, 1),

    ORVEX_INTEGERS(GL_CULL_FACE_MODE, 1), ORVEX_INTEGERS(GL_FRONT_FACE, 1), ORVEX_INTEGERS(GL_POLYGON_MODE, 2),
    ORVEX_FLOATS(GL_POLYGON_OFFSET_FACTOR, 1), ORVEX_FLOATS(GL_POLYGON_OFFSET_UNITS, 1),
    ORVEX_INTEGERS(GL_SHADE_MODEL, 1), ORVEX_FLOATS(GL_LINE_WIDTH, 1), ORVEX_FLOATS(GL_POINT_SIZE, 1),
    ORVEX_INTEGERS(GL_LINE_STIPPLE_PATTERN, 1), ORVEX_INTEGERS(GL_PERSPECTIVE_CORRECTION_HINT, 1),

    ORVEX_FLOATS(GL_LIGHT_MODEL_AMBIENT, 4), ORVEX_INTEGERS(GL_LIGHT_MODEL_TWO_SIDE, 1),
    ORVEX_INTEGERS(GL_COLOR_MATERIAL_FACE, 1), ORVEX_INTEGERS(GL_COLOR_MATERIAL_PARAMETER, 1),
    ORVEX_FLOATS(GL_FOG_COLOR, 4), ORVEX_INTEGERS(GL_FOG_MODE, 1), ORVEX_FLOATS(GL_FOG_START, 1),
    ORVEX_FLOATS(GL_FOG_END, 1), ORVEX_FLOATS(GL_FOG_DENSITY, 1),

    ORVEX_INTEGERS(GL_TEXTURE_BINDING_1D, 1), ORVEX_INTEGERS(GL_TEXTURE_BINDING_2D, 1),
    ORVEX_INTEGERS(GL_VERTEX_ARRAY_SIZE, 1), ORVEX_INTEGERS(GL_VERTEX_ARRAY_TYPE, 1),
    ORVEX_INTEGERS(GL_VERTEX_ARRAY_STRIDE, 1), ORVEX_INTEGERS(GL_TEXTURE_COORD_ARRAY_SIZE, 1),

    ORVEX_INTEGERS(GL_UNPACK_ALIGNMENT, 1), ORVEX_INTEGERS(GL_UNPACK_ROW_LENGTH, 1),
    ORVEX_INTEGERS(GL_UNPACK_SKIP_ROWS, 1), ORVEX_INTEGERS(GL_UNPACK_SKIP_PIXELS, 1),
    ORVEX_INTEGERS(GL_UNPACK_SWAP_BYTES, 1), ORVEX_INTEGERS(GL_UNPACK_LSB_FIRST, 1),
    ORVEX_INTEGERS(GL_PACK_ALIGNMENT, 1), ORVEX_INTEGERS(GL_PACK_ROW_LENGTH, 1), ORVEX_INTEGERS(GL_MAP_COLOR, 1),
    ORVEX_FLOATS(GL_ALPHA_SCALE, 1), ORVEX_FLOATS(GL_ALPHA_BIAS, 1), ORVEX_FLOATS(GL_RED_SCALE, 1),
};

#undef ORVEX_SWITCH
#undef ORVEX_FLOATS
#undef ORVEX_INTEGERS

// Widening to double loses nothing, since a double holds every GLfloat and every 32-bit GLint
// exactly. Two readings can therefore be compared for equality.
std::vector<double> Read(const Query& query)
{
    std::vector<double> values;
    if (query.kind == Kind::Enabled) {
        values.push_back(glIsEnabled(query.value));
    } else if (query.kind == Kind::Float) {
        // GL leaves the buffer untouched when it rejects a query. The filler then stands in both
        // snapshots alike, where uninitialised memory could look like a change.
        std::vector<GLfloat> floats(static_cast<std::size_t>(query.count), -12345.0f);
        glGetFloatv(query.value, floats.data());
        values.assign(floats.begin(), floats.end());
    } else {
        std::vector<GLint> integers(static_cast<std::size_t>(query.count), -12345);
        glGetIntegerv(query.value, integers.data());
        values.assign(integers.begin(), integers.end());
    }
    return values;
}

// Serves the glGet calls that take more than a name: the caller's lambda binds the extra arguments
// and writes count floats into the buffer. It is called before Add returns, so it may capture loop
// variables by reference. A name used twice would overwrite the earlier entry.
template <class Get>
void Add(GlState& state, const std::string& name, int count, Get get)
{
    std::vector<GLfloat> values(static_cast<std::size_t>(count), -12345.0f);
    get(values.data());
    state[name].assign(values.begin(), values.end());
}

void AddMaterials(GlState& state)
{
    const std::pair<const char*, GLenum> faces[] = {{"front", GL_FRONT}, {"back", GL_BACK}};
    const std::pair<const char*, GLenum> parameters[] = {
        {"ambient", GL_AMBIENT}, {"diffuse", GL_DIFFUSE}, {"specular", GL_SPECULAR}, {"emission", GL_EMISSION}};
    // Gives ten entries, five for each face, with keys such as "material front ambient". Shininess
    // stands apart because it is one value and not four.
    for (const auto& face : faces) {
        for (const auto& parameter : parameters)
            Add(state, std::string("material ") + face.first + " " + parameter.first, 4,
                [&](GLfloat* v) { glGetMaterialfv(face.second, parameter.second, v); });
        Add(state, std::string("material ") + face.first + " shininess", 1,
            [&](GLfloat* v) { glGetMaterialfv(face.second, GL_SHININESS, v); });
    }
}

void AddLight(GlState& state)
{
    // GL returns the position in eye coordinates, as transformed by the modelview matrix in force
    // when it was set. Setting the same position again under another matrix therefore counts as a
    // change.
    Add(state, "light0 position", 4, [](GLfloat* v) { glGetLightfv(GL_LIGHT0, GL_POSITION, v); });
    Add(state, "light0 diffuse", 4, [](GLfloat* v) { glGetLightfv(GL_LIGHT0, GL_DIFFUSE, v); });
}

void AddTexturing(GlState& state)
{
    // The mode is an enumerant returned as a float, which holds a number of that size exactly.
    Add(state, "texture env mode", 1, [](GLfloat* v) { glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, v); });
    Add(state, "texture env color", 4, [](GLfloat* v) { glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, v); });
    // The bound texture's own parameters, which are no attribute: drawing
    // must not have set them on a texture of the form's.
    const std::pair<const char*, GLenum> parameters[] = {{"min filter", GL_TEXTURE_MIN_FILTER},
                                                         {"mag filter", GL_TEXTURE_MAG_FILTER},
                                                         {"wrap s", GL_TEXTURE_WRAP_S},
                                                         {"wrap t", GL_TEXTURE_WRAP_T}};
    for (const auto& parameter : parameters)
        Add(state, std::string("bound texture ") + parameter.first, 1,
            [&](GLfloat* v) { glGetTexParameterfv(GL_TEXTURE_2D, parameter.second, v); });
}

void AddPointers(GlState& state)
{
    // Starts as null for the same reason as the filler in the other readers.
    GLvoid* vertices = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertices);
    // The address is kept as a number so that it fits the map; a double is exact for integers up
    // to 2^53.
    state["vertex array pointer"] = {static_cast<double>(reinterpret_cast<std::uintptr_t>(vertices))};
}

// Puts a space after each value, the last one included, which GlStateDifferences counts on before
// its arrow. The stream's default of six significant digits applies, so two values that differ
// only beyond them are listed as a difference but print alike.
std::string Text(const std::vector<double>& values)
{
    std::ostringstream out;
    for (double value : values)
        out << value << ' ';
    return out.str();
}

}  // namespace

GlState ReadGlState()
{
    GlState state;
    // The reading only queries, so it does not itself change the values it records.
    for (const Query& query : kQueries)
        state[query.name] = Read(query);
    AddMaterials(state);
    AddLight(state);
    AddTexturing(state);
    AddPointers(state);
    return state;
}

std::vector<std::string> GlStateDifferences(const GlState& before, const GlState& after)
{
    std::vector<std::string> differences;
    // Only the names in before are looked up, which is enough for two results of ReadGlState
    // because it writes the same names each time. The map's order makes the list alphabetical.
    for (const auto& [name, values] : before) {
        const auto found = after.find(name);
        // A name absent from after counts as an empty list and prints nothing behind the arrow.
        const std::vector<double> changed = found == after.end() ? std::vector<double>{} : found->second;
        // Compared exactly, with no tolerance. A fog switch turned on gives "GL_FOG: 0 -> 1 ".
        if (changed != values)
            differences.push_back(name + ": " + Text(values) + "-> " + Text(changed));
    }
    return differences;
}
