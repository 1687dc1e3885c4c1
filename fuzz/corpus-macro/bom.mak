N:Mitte
P:A
L:a
T:point
S:"M"()=middle("A","A");

S:das ist kein Schritt

