return "skeletonwheelres"
