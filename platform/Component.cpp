/*
 * Keeps both ends of the ownership link in step: a constructor enters the child in its owner's
 * list, and a destructor frees the children before leaving the owner.
 */
#include "Component.h"

#include <algorithm>

namespace orvex {

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->Insert(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        owner_->Remove(this);
}

void TComponent::DestroyComponents()
{
    while (!owned_.empty()) {
        TComponent* child = owned_.back();
        owned_.pop_back();
        // Without an owner the child's destructor skips Remove; its entry is already popped.
        child->owner_ = nullptr;
        delete child;
    }
}

void TComponent::AbandonComponents()
{
    for (TComponent* child : owned_)
        child->owner_ = nullptr;
    owned_.clear();
}

void TComponent::Insert(TComponent* child) { owned_.push_back(child); }

void TComponent::Remove(TComponent* child)
{
    owned_.erase(std::remove(owned_.begin(), owned_.end(), child), owned_.end());
}

}  // namespace orvex
