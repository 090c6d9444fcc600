#!/usr/bin/env bash
# Filled in by the data folder work.
exit 0
