// Ownership as forms and timers need it: an owner frees what it owns.
#pragma once

#include <vector>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

class TObject {
public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    int ComponentCount() const { return static_cast<int>(owned_.size()); }

protected:
    // Frees the owned components, newest first; a destructor that must
    // release its own resources after its children calls it early.
    void DestroyComponents();

private:
    void Insert(TComponent* child);
    void Remove(TComponent* child);

    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

}  // namespace orvex
#pragma GCC visibility pop
