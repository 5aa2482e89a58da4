/// @file
/// Ownership as forms and timers need it: an owner frees what it owns.
#pragma once

#include <vector>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The root of the framework's classes; the sender of every event.
/// @since 1.0
class TObject {
public:
    virtual ~TObject() = default;
};

/// An object that an owner frees, and that frees what it owns.
/// @since 1.0
class TComponent : public TObject {
public:
    /// Joins the owner's components.
    /// @param owner The component that frees this one in its destructor;
    ///        null for none, and then the creator frees it.
    /// @since 1.0
    explicit TComponent(TComponent* owner);
    /// Frees the owned components, then leaves the owner.
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    /// @return How many components this one owns.
    /// @since 1.0
    int ComponentCount() const { return static_cast<int>(owned_.size()); }

protected:
    /// Frees the owned components, newest first; a destructor that must
    /// release its own resources after its children calls it early.
    /// @since 1.0
    void DestroyComponents();
    /// Lets the owned components go without freeing them: for a process
    /// that ends while they are being freed already.
    /// @since 1.2
    void AbandonComponents();

private:
    void Insert(TComponent* child);
    void Remove(TComponent* child);

    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

}  // namespace orvex
#pragma GCC visibility pop
