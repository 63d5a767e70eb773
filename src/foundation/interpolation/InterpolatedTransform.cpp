#include "foundation/interpolation/InterpolatedTransform.h"

#include "engine/scene/Scene.h"
#include "foundation/interpolation/InterpolationController.h"

namespace flonk {

void InterpolatedTransform::ForgetPreviousTransforms() {
    older = newest = Current();
}

void InterpolatedTransform::LateFixedUpdate() {
    older = std::exchange(newest, Current());
    Parent()->SkipInterpolation();
}

void InterpolatedTransform::OnFrame() {
    const float t = Clamp01(InterpolationController::InterpolationFactor());
    Apply({Lerp(older.position, newest.position, t), older.rotation + DeltaAngle(older.rotation, newest.rotation) * t,
           Lerp(older.scale, newest.scale, t)});
}

InterpolatedTransform::TransformData InterpolatedTransform::Current() const {
    return {Parent()->Position(), Parent()->Rotation(), Parent()->Scale()};
}

void InterpolatedTransform::Apply(const TransformData& transform) {
    Parent()->SetPosition(transform.position);
    Parent()->SetRotation(transform.rotation);
    Parent()->SetScale(transform.scale);
}

void InterpolatedTransformUpdater::OnCreate() {
    const auto record = [interpolatedTransform = Parent()->Find<InterpolatedTransform>()] {
        if (interpolatedTransform && interpolatedTransform->IsShown())
            interpolatedTransform->LateFixedUpdate();
    };
    Scene::Current().afterFixedStep.Add({this, record});
}

} // namespace flonk
