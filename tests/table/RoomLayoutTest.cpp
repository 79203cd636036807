/*
 * Sweeps table sizes and window shapes and checks distances in pixels instead of fixed
 * coordinates. BodyPoint gives a spot on a seated or standing figure, and Project turns it into a
 * point of the view.
 */
#include "table/view/room/RoomLayout.h"

#include "support/Testing.h"

namespace {

TEST(RoomLayout, AnyTableFitsTheScreenFromLeftToRight)
{
    for (const QSizeF view : {QSizeF(1920, 1080), QSizeF(2520, 1080), QSizeF(1440, 1080)}) {
        for (int count = 1; count <= 15; ++count) {
            // Starts at the left margin, so the first head is measured against the edge: at 1920
            // wide the margin is 76.8 and the head must lie beyond 116.8.
            double previous = view.width() * 0.04;
            for (int index = 0; index < count; ++index) {
                const QPointF head = RoomLayout::Project(RoomLayout::BodyPoint(index, count, 1.7F, 0), view);
                EXPECT_GT(head.x(), previous + 40) << index << " of " << count;
                EXPECT_LT(head.y(), view.height() * 0.6);
                previous = head.x();
            }
            EXPECT_LT(previous, view.width() * 0.96) << count;
        }
    }
}

TEST(RoomLayout, AnUnaimedCrosshairRestsOnNobody)
{
    // The ring reaches about 90 units from its centre; a chest nearer than that looks aimed at.
    for (const QSizeF view : {QSizeF(1920, 1080), QSizeF(2520, 1080)}) {
        const QPointF rest = RoomLayout::RestingAim(view);
        for (int count = 5; count <= 12; ++count) {
            for (int index = 0; index < count; ++index) {
                // Standing up moves the chest on the screen, so both ends of the movement are
                // tried.
                for (const float standing : {0.0F, 1.0F}) {
                    const QPointF chest =
                        RoomLayout::Project(RoomLayout::BodyPoint(index, count, 1.28F, standing), view);
                    // This leaves 60 units beyond the ring's reach of 90.
                    EXPECT_GT(QLineF(rest, chest).length(), 150) << index << " of " << count;
                }
            }
        }
    }
}

TEST(RoomLayout, ListenersTurnTowardsTheSpeaker)
{
    for (int index = 0; index < 12; ++index) {
        // Everybody faces the table, so the higher seats are to the left.
        const float gaze = RoomLayout::GazeAt(index, 5, 12);
        // The speaker's own index, 5, falls in the half that is not positive.
        EXPECT_EQ(gaze > 0, index < 5) << index;
        EXPECT_LT(std::abs(gaze), 60);
    }
}

} // namespace
