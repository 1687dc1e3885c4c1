N:m
P:A
L:a
T:Point
