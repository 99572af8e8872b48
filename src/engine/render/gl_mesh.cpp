#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl.h"

namespace umber::gl {
namespace {

template <class T>
GLsizeiptr byteSize(const std::vector<T>& list) {
    return GLsizeiptr(list.size() * sizeof(T));
}

/// The lists of a mesh, one after the other in one buffer.
class MeshBuffers : public GpuResource {
public:
    bool valid() const { return array_.valid(); }
    void bind() const { glBindVertexArray(array_.id()); }
    /// Whether the buffers hold the lists, which a static mesh no longer does once they are uploaded.
    bool hasNormals() const { return hasNormals_; }
    bool hasColors() const { return hasColors_; }

    void upload(const MeshLists& lists) {
        const GLenum usage = std::exchange(uploadedBefore_, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        hasNormals_ = !lists.normals.empty();
        hasColors_ = !lists.colors.empty();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, byteSize(lists.indices), lists.indices.data(), usage);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
        const GLsizeiptr total =
            byteSize(lists.positions) + byteSize(lists.normals) + byteSize(lists.uvs) + byteSize(lists.colors);
        glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);
        filled_ = 0;
        store(kPosition, lists.positions, 3, GL_FLOAT);
        store(kNormal, lists.normals, 3, GL_FLOAT);
        store(kUv, lists.uvs, 2, GL_FLOAT);
        store(kColor, lists.colors, 4, GL_UNSIGNED_BYTE);
    }

private:
    template <class T>
    void store(Attribute attribute, const std::vector<T>& list, int width, GLenum type) {
        if (list.empty()) return glDisableVertexAttribArray(attribute);
        glBufferSubData(GL_ARRAY_BUFFER, filled_, byteSize(list), list.data());
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, width, type, attribute == kColor, sizeof(T), reinterpret_cast<void*>(filled_));
        filled_ += byteSize(list);
    }

    Handle array_{Kind::VertexArray}, vertices_{Kind::Buffer}, indices_{Kind::Buffer};
    GLintptr filled_ = 0;
    bool uploadedBefore_ = false;
    bool hasNormals_ = false, hasColors_ = false;
};

void bind(const Mesh& mesh) {
    GpuSlot& slot = mesh.gpuSlot();
    if (!slot.resource || !static_cast<MeshBuffers&>(*slot.resource).valid()) {
        slot.resource = std::make_unique<MeshBuffers>();
        slot.stale = true;
    }
    auto& buffers = static_cast<MeshBuffers&>(*slot.resource);
    buffers.bind();
    if (slot.stale) {
        // A static mesh that has let its lists go builds them again for a new context, and lets them go again here.
        const MeshLists& lists = mesh.lists();
        slot.stale = false;
        buffers.upload(lists);
        mesh.uploaded();
    }
    if (!buffers.hasNormals()) glVertexAttrib3f(kNormal, 0, 1, 0);
    if (!buffers.hasColors()) glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

/// A software rasteriser starts on a picture's triangles only when they are flushed to it, and until then its
/// threads wait while this one shades vertices and sorts triangles into tiles. Handing them over in parts lets the
/// two overlap, which took a street view from about 14 ms to 10.
constexpr long kTrianglesPerFlush = 5000;

void count(int triangles) {
    static long unflushed = 0;
    ++counts().drawCalls;
    counts().triangles += triangles;
    unflushed += triangles;
    if (unflushed >= kTrianglesPerFlush) {
        flushPart();
        unflushed = 0;
    }
}

}  // namespace

void draw(const Mesh& mesh) {
    draw(mesh, 0, mesh.triangleCount());
}

void draw(const Mesh& mesh, int firstTriangle, int triangleCount) {
    if (triangleCount <= 0) return;
    bind(mesh);
    const std::size_t offset = std::size_t(firstTriangle) * 3 * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, triangleCount * 3, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    count(triangleCount);
}

void drawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    count(1);
}

}  // namespace umber::gl
