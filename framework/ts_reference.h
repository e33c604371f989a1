#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Tessel {

/// A named asset that loads lazily: the reference says how to load it, the asset is loaded on the
/// first `Get` and kept until `Unload`. A reference that is not set never yields an asset.
template <typename TAsset, typename TSelf>
class TsReference {
  public:
    using Asset = TAsset;
    /// Resolves the reference: loads the asset, or yields nothing when it cannot be had.
    using Resolver = std::function<std::shared_ptr<TAsset>()>;

    TsReference() = default;
    explicit TsReference(Resolver reference) : m_Reference(std::move(reference)) {}
    virtual ~TsReference() = default;

    bool IsValid() const { return static_cast<bool>(m_Reference); }

    std::shared_ptr<TAsset> Get() {
        if (m_Asset) return m_Asset;
        m_Asset = m_Reference ? m_Reference() : nullptr;
        return m_Asset;
    }

    bool TryGet(std::shared_ptr<TAsset>& asset) {
        if (!m_Asset && !m_Reference) {
            asset = nullptr;
            return false;
        }
        asset = Get();
        return true;
    }

    /// Drops the loaded asset; the reference stays, so a later `Get` loads it again.
    virtual void Unload() { m_Asset.reset(); }

    bool Loaded() const { return static_cast<bool>(m_Asset); }
    /// The asset as loaded so far, without loading it.
    const std::shared_ptr<TAsset>& Cached() const { return m_Asset; }

  protected:
    Resolver m_Reference;
    std::shared_ptr<TAsset> m_Asset;
};

}  // namespace Tessel
