// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <array>
#include <cstring>

struct TEventInspector;

// An event slot: a method together with the object it runs on. Empty by
// default; assigning an empty slot clears both halves.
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

    void operator()(Args... args) const
    {
        if (m_invoke)
            m_invoke(m_object, m_method, args...);
    }

private:
    // What a slot holds is read by the tests alone, through this door.
    friend struct TEventInspector;

    // Member-function pointers of unrelated classes share no common type;
    // keeping the bytes lets one slot type hold any of them.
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
