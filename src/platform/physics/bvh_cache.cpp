// File layout, little-endian as written by this machine:
//   magic "C6BVHTRE", u32 format, u64 triangles' hash, u64 checksum of the rest, u32 size,
//   then the tree as Bullet lays it out in place.
#include "platform/physics/detail/bvh_cache.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <LinearMath/btScalar.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <new>

#include "platform/core/log.h"

namespace {

constexpr char kMagic[8] = {'C', '6', 'B', 'V', 'H', 'T', 'R', 'E'};
// Bumped whenever the layout changes; Bullet's version and node size are part of it.
constexpr std::uint32_t kFormat =
    2u << 24 | static_cast<std::uint32_t>(BT_BULLET_VERSION) << 8 | static_cast<std::uint32_t>(sizeof(btQuantizedBvhNode));
// A city's trees are a few megabytes; anything far larger is not ours.
constexpr std::uint32_t kMaxTreeBytes = 256u << 20;
// Two cities' worth: road, ground, barriers and scenery each.
constexpr int kCacheCapacity = 8;

// FNV-1a over 64-bit words, folded after each, then the tail bytes: a city's colliders are
// megabytes hashed on every race load, and a byte at a time costs a good share of a tree.
std::uint64_t hashBytes(const void* data, size_t n, std::uint64_t h = 1469598103934665603ull) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    h = (h ^ word) * kPrime;
    h ^= h >> 32;
  }
  for (; i < n; ++i) h = (h ^ p[i]) * kPrime;
  return h;
}

std::uint64_t keyOf(const std::vector<float>& vertices, const std::vector<int>& indices, const btVector3& aabbMin,
                    const btVector3& aabbMax) {
  const std::uint64_t counts[2] = {vertices.size(), indices.size()};
  std::uint64_t h = hashBytes(counts, sizeof(counts));
  h = hashBytes(vertices.data(), vertices.size() * sizeof(float), h);
  h = hashBytes(indices.data(), indices.size() * sizeof(int), h);
  const float box[6] = {aabbMin.x(), aabbMin.y(), aabbMin.z(), aabbMax.x(), aabbMax.y(), aabbMax.z()};
  h = hashBytes(box, sizeof(box), h);
  return hashBytes(&kFormat, sizeof(kFormat), h);
}

struct Entry {
  std::uint64_t key;
  std::shared_ptr<btOptimizedBvh> tree;
};
// Most recent first. Only the main thread builds scenes, so no lock.
std::list<Entry>& entries() {
  static std::list<Entry> list;
  return list;
}
std::string& folder() {
  static std::string path;
  return path;
}

std::string pathFor(std::uint64_t key) {
  char name[40];
  std::snprintf(name, sizeof name, "bvh-%016llx.bin", static_cast<unsigned long long>(key));
  return folder() + "/" + name;
}

std::shared_ptr<btOptimizedBvh> build(btStridingMeshInterface& mesh, const btVector3& aabbMin, const btVector3& aabbMax) {
  void* memory = btAlignedAlloc(sizeof(btOptimizedBvh), 16);
  auto* tree = new (memory) btOptimizedBvh();
  tree->build(&mesh, true, aabbMin, aabbMax);
  return std::shared_ptr<btOptimizedBvh>(tree, [](btOptimizedBvh* t) {
    t->~btOptimizedBvh();
    btAlignedFree(t);
  });
}

// Every link stays inside the node array and every leaf names a triangle of the mesh.
bool linksAddUp(btQuantizedBvh& tree, int triangles) {
  if (!tree.isQuantized()) return false;
  const QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();
  const int n = nodes.size();
  if (n == 0) return false;
  for (int i = 0; i < n; ++i) {
    const btQuantizedBvhNode& node = nodes[i];
    if (node.isLeafNode()) {
      if (node.getPartId() != 0 || node.getTriangleIndex() < 0 || node.getTriangleIndex() >= triangles) return false;
    } else if (node.getEscapeIndex() < 1 || node.getEscapeIndex() > n - i) {
      return false;
    }
  }
  const BvhSubtreeInfoArray& subtrees = tree.getSubtreeInfoArray();
  for (int i = 0; i < subtrees.size(); ++i)
    if (subtrees[i].m_rootNodeIndex < 0 || subtrees[i].m_subtreeSize < 1 ||
        subtrees[i].m_rootNodeIndex + subtrees[i].m_subtreeSize > n)
      return false;
  return true;
}

template <class T>
bool take(const std::vector<char>& bytes, size_t& at, T& v) {
  if (bytes.size() - at < sizeof(T)) return false;
  std::memcpy(&v, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return true;
}

// The stored tree, or null: silently when there is no file, with a log line when it is refused.
std::shared_ptr<btOptimizedBvh> load(const std::string& path, std::uint64_t key, int triangles) {
  std::error_code ec;
  const std::uintmax_t fileBytes = std::filesystem::file_size(path, ec);
  if (ec) return nullptr;
  auto refuse = [&](const char* why) {
    Debug::log("collision tree cache: " + path + " refused (" + why + "); building the tree");
    return nullptr;
  };
  if (fileBytes > kMaxTreeBytes + 64u) return refuse("too large");
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(static_cast<size_t>(fileBytes));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) return refuse("unreadable");
  size_t at = 0;
  char magic[sizeof(kMagic)];
  std::uint32_t format = 0, size = 0;
  std::uint64_t storedKey = 0, checksum = 0;
  if (!take(bytes, at, magic) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0) return refuse("not a tree file");
  if (!take(bytes, at, format) || format != kFormat) return refuse("another version");
  if (!take(bytes, at, storedKey) || storedKey != key) return refuse("another mesh");
  if (!take(bytes, at, checksum) || !take(bytes, at, size)) return refuse("cut short");
  if (size > kMaxTreeBytes || bytes.size() - at != size) return refuse("wrong size");
  if (hashBytes(bytes.data() + at, size) != checksum) return refuse("checksum");
  void* buffer = btAlignedAlloc(size, 16);
  std::memcpy(buffer, bytes.data() + at, size);
  btQuantizedBvh* tree = btQuantizedBvh::deSerializeInPlace(buffer, size, false);
  if (!tree || !linksAddUp(*tree, triangles)) {
    btAlignedFree(buffer);
    return refuse("broken tree");
  }
  // The tree lives in the buffer, its arrays pointing into it: freeing the buffer is all it
  // takes. Bullet hands the in-place tree to a mesh shape the same way, through this cast.
  return std::shared_ptr<btOptimizedBvh>(reinterpret_cast<btOptimizedBvh*>(tree),
                                         [buffer](btOptimizedBvh*) { btAlignedFree(buffer); });
}

// Writes through a temporary file and a rename, so a reader never sees half a file.
void save(const btOptimizedBvh& tree, std::uint64_t key, const std::string& path) {
  const unsigned size = tree.calculateSerializeBufferSize();
  if (size > kMaxTreeBytes) return;
  void* buffer = btAlignedAlloc(size, 16);
  const bool serialised = tree.serializeInPlace(buffer, size, false);
  std::vector<char> file(kMagic, kMagic + sizeof(kMagic));
  auto put = [&](const void* v, size_t n) { file.insert(file.end(), static_cast<const char*>(v), static_cast<const char*>(v) + n); };
  const std::uint64_t checksum = hashBytes(buffer, size);
  const std::uint32_t bytes = size;
  put(&kFormat, sizeof(kFormat));
  put(&key, sizeof(key));
  put(&checksum, sizeof(checksum));
  put(&bytes, sizeof(bytes));
  put(buffer, size);
  btAlignedFree(buffer);
  if (!serialised) return;

  std::error_code ec;
  const std::filesystem::path target(path);
  std::filesystem::create_directories(target.parent_path(), ec);
  // Named for this process: two games building the same tree never write into one file.
  const std::filesystem::path temporary = target.string() + "." + std::to_string(getpid()) + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) {
      Debug::log("collision tree cache: cannot write " + temporary.string());
      std::filesystem::remove(temporary, ec);
      return;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    Debug::log("collision tree cache: cannot write " + path + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
  }
}

}  // namespace

namespace BvhCache {

std::shared_ptr<btOptimizedBvh> get(btStridingMeshInterface& mesh, const std::vector<float>& vertices,
                                    const std::vector<int>& indices, const btVector3& aabbMin,
                                    const btVector3& aabbMax) {
  const std::uint64_t key = keyOf(vertices, indices, aabbMin, aabbMax);
  auto& list = entries();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->key == key) {
      list.splice(list.begin(), list, it);
      return list.front().tree;
    }
  const std::string file = folder().empty() ? std::string() : pathFor(key);
  std::shared_ptr<btOptimizedBvh> tree = file.empty() ? nullptr : load(file, key, static_cast<int>(indices.size() / 3));
  if (tree) Debug::log("collision tree read from the cache");
  if (!tree) {
    tree = build(mesh, aabbMin, aabbMax);
    if (!file.empty()) save(*tree, key, file);
  }
  list.push_front({key, tree});
  while (static_cast<int>(list.size()) > kCacheCapacity) list.pop_back();
  return tree;
}

std::uint64_t checksum(const void* tree, size_t bytes) { return hashBytes(tree, bytes); }

void setFolder(std::string path) { folder() = std::move(path); }
int size() { return static_cast<int>(entries().size()); }
void clear() { entries().clear(); }

}  // namespace BvhCache
