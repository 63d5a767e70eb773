"""Bakes the assets."""
