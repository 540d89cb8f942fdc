// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <array>
#include <cstring>

// An event slot: a method together with the object it runs on. Empty by
// default; assigning an empty slot clears both halves. Two slots compare
// equal when they hold the same method on the same object, so a caller can
// check exactly what a slot holds.
template <typename... Args>
class TEvent {
public:
    TEvent() = default;

    template <typename Object>
    TEvent(Object* object, void (Object::*method)(Args...))
        : m_object(object)
        , m_invoke(&Invoke<Object>)
    {
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        std::memcpy(m_method.data(), &method, sizeof(method));
    }

    explicit operator bool() const { return m_invoke != nullptr; }
    const void* Object() const { return m_object; }

    void operator()(Args... args) const
    {
        if (m_invoke)
            m_invoke(m_object, m_method, args...);
    }

    friend bool operator==(const TEvent&, const TEvent&) = default;

private:
    // Member-function pointers of unrelated classes share no common type;
    // keeping the bytes lets one slot type hold any of them and compare them.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = void (*)(void*, const MethodBytes&, Args...);

    template <typename Object>
    static void Invoke(void* object, const MethodBytes& bytes, Args... args)
    {
        void (Object::*method)(Args...);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<Object*>(object)->*method)(args...);
    }

    void* m_object = nullptr;
    MethodBytes m_method {};
    Invoker m_invoke = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
