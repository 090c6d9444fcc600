#!/usr/bin/env bash
# Filled in by the fonts work.
exit 0
