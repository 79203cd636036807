/*
 * Builds a champion's mesh once at rest and bends copies of it into poses. The constructor has the
 * parts modelled through Attach, which records for each new vertex one or two joints and their
 * shares; Posed then blends the joint matrices by those shares. Vertices and bindings are matched
 * by index alone, so the two lists must stay equally long and in the same order.
 */
#include "ui/champion/ChampionBody.h"

#include "ui/champion/ChampionParts.h"

namespace {

/// QMatrix4x4::map without its perspective checks: this runs for every vertex of a moving figure.
void Accumulate(const QMatrix4x4& joint, float share, const MeshVertex& from, MeshVertex& to)
{
    // The matrix data is column by column, so 12 to 14 hold the translation, which moves positions
    // but not normals.
    const float* m = joint.constData();
    const auto turned = [m](QVector3D v) {
        return QVector3D(m[0] * v.x() + m[4] * v.y() + m[8] * v.z(), m[1] * v.x() + m[5] * v.y() + m[9] * v.z(),
                         m[2] * v.x() + m[6] * v.y() + m[10] * v.z());
    };
    to.position += (turned(from.position) + QVector3D(m[12], m[13], m[14])) * share;
    to.normal += turned(from.normal) * share;
}

} // namespace

ChampionBody::ChampionBody(const ChampionLook& look, float detail)
    : m_builder(detail)
{
    ChampionParts::AddHead(*this, m_builder, look);
    ChampionParts::AddOutfit(*this, m_builder, look);
    Attach(Joint::Gun, [this] { ChampionParts::AddRevolver(m_builder); });
    Attach(Joint::Flash, [this] { ChampionParts::AddMuzzleFlash(m_builder); });
    // Vertices attached after this point would not reach the rest mesh.
    m_rest = std::move(m_builder.Result());
}

float ChampionBody::ShoulderWidth(const ChampionLook& look)
{
    return look.IsWoman() ? 0.168F + 0.02F * look.build : 0.215F + 0.045F * look.build;
}

void ChampionBody::Attach(const std::vector<Link>& chain, const std::function<void()>& build)
{
    build();
    const std::vector<MeshVertex>& vertices = m_builder.Result().vertices;
    // Bindings exist for all earlier vertices, so starting at their count picks out just what
    // build added.
    for (size_t index = m_bindings.size(); index < vertices.size(); ++index) {
        const float y = vertices[index].position.y();
        size_t link = 0;
        // With downTo 0.47 and blend 0.05, a vertex above 0.52 follows the upper joint alone, one
        // at 0.47 both by half, and one below 0.42 moves on to the next link.
        while (link + 1 < chain.size() && y < chain[link].downTo - chain[link].blend)
            ++link;
        const Link& upper = chain[link];
        const Link& lower = chain[std::min(link + 1, chain.size() - 1)];
        m_bindings.push_back(
            {upper.joint, lower.joint, SmoothStep(upper.downTo + upper.blend, upper.downTo - upper.blend, y)});
    }
}

void ChampionBody::Attach(Joint joint, const std::function<void()>& build)
{
    Attach(std::vector<Link>{{joint}}, build);
}

Mesh ChampionBody::Posed(const JointMatrices& joints) const
{
    Mesh mesh = m_rest;
    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Binding& binding = m_bindings[index];
        MeshVertex& vertex = mesh.vertices[index];
        // The copy keeps colours and the rest; these two are sums and must start from zero.
        vertex.position = vertex.normal = {};
        Accumulate(joints[size_t(binding.upper)], 1 - binding.lowerShare, m_rest.vertices[index], vertex);
        if (binding.lowerShare > 0)
            Accumulate(joints[size_t(binding.lower)], binding.lowerShare, m_rest.vertices[index], vertex);
    }
    return mesh;
}
