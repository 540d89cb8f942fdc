// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// With the program's own global operator new, which this binary links.
#include "TestSupport.h"

#include "design/ControlKind.h"
#include "platform/controls/ControlObjectHeap.h"
#include "platform/controls/TControl.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Qt's private object of an object, where Qt allocated it.
struct PrivateObject : QObject {
    static const void* Of(const QObject* object) { return (object->*(&PrivateObject::d_ptr)).data(); }
};

std::intptr_t At(const void* block)
{
    return std::intptr_t(reinterpret_cast<std::uintptr_t>(block));
}

} // namespace

class ControlHeapTest : public QObject {
    Q_OBJECT

private slots:
    void controlsObjectsComeFromTheHeap_data() { AddRowPerKind(); }
    void controlsObjectsComeFromTheHeap()
    {
        QFETCH(QByteArray, key);
        std::unique_ptr<TForm1> form = ShowNewForm1();
        const ControlKind& kind = KindOf(key.constData());
        std::vector<const void*> objects;
        for (int i = 0; i < 3; ++i) {
            TControl* control = kind.Create(form.get());
            control->SetParent(form.get());
            objects.push_back(PrivateObject::Of(control->Handle()));
            for (const QWidget* inner : control->Handle()->findChildren<QWidget*>())
                QVERIFY2(ControlObjectHeap::Owns(PrivateObject::Of(inner)), inner->metaObject()->className());
            // What the program allocates between two controls comes from the
            // usual heap, and lies between them there.
            const auto between = std::make_unique<char[]>(std::size_t { 2 } * 4096);
            QVERIFY(!ControlObjectHeap::Owns(between.get()));
            QCoreApplication::processEvents();
        }
        for (const void* object : objects)
            QVERIFY(ControlObjectHeap::Owns(object));
        // Blocks of a class a slab apart are at most the largest class apart.
        QVERIFY(std::abs(At(objects[1]) - At(objects[0])) <= 4096 || std::abs(At(objects[2]) - At(objects[1])) <= 4096);
    }

    void aControlThatGoesGivesItsBlocksToTheNext_data() { AddRowPerKind(); }
    void aControlThatGoesGivesItsBlocksToTheNext()
    {
        QFETCH(QByteArray, key);
        const ControlKind& kind = KindOf(key.constData());
        const auto formWithControls = [&] {
            std::unique_ptr<TForm1> form = ShowNewForm1();
            TControl* control = kind.Create(form.get());
            const void* object = PrivateObject::Of(control->Handle());
            delete control->Handle();
            TControl* next = kind.Create(form.get());
            QCOMPARE(PrivateObject::Of(next->Handle()), object);
            for (int i = 0; i < 6; ++i)
                kind.Create(form.get());
        };
        // What the kind shares, and Qt's caches of fonts and styles, fill
        // up with the first few controls made, and stay.
        formWithControls();
        formWithControls();
        const std::size_t before = ControlObjectHeap::BlocksInUse();
        formWithControls();
        // The form has taken its controls with it, and every block is back.
        QCOMPARE(ControlObjectHeap::BlocksInUse(), before);
    }

    void onlyTheThreadWithAScopeTakesFromTheHeap()
    {
        const ControlObjectHeap::Scope scope;
        auto mine = std::make_unique<int>(1);
        QVERIFY(ControlObjectHeap::Owns(mine.get()));
        // Larger than its largest class: the usual heap.
        auto large = std::make_unique<char[]>(std::size_t { 64 } * 1024);
        QVERIFY(!ControlObjectHeap::Owns(large.get()));

        const std::size_t held = ControlObjectHeap::BlocksInUse();
        bool otherOwned = true;
        std::thread other([&] {
            const auto theirs = std::make_unique<int>(2);
            otherOwned = ControlObjectHeap::Owns(theirs.get());
            // A block of the heap given back on another thread goes back to it.
            mine.reset();
        });
        other.join();
        QVERIFY(!otherOwned);
        QCOMPARE(ControlObjectHeap::BlocksInUse(), held - 1);
    }
};

FORMSKETCH_TEST_MAIN(ControlHeapTest)
#include "tst_controlheap.moc"
