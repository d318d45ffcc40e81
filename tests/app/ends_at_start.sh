#!/bin/sh
# A program that ends as soon as it starts, for the checks that must then say so at once.
echo "ended at its start" >&2
exit 3
