"""The parts of the asset baker: one module for each kind of asset, and the oven they share."""
