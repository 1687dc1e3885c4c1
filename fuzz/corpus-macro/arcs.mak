N:Bögen
/*
Kreisbogen und Halbkreis über drei Punkten.
*/
P:M
L:Mittelpunkt
T:point
P:A
L:Anfangspunkt
T:point
P:B
L:Endstrahl
T:point
S:"b"()=arc("M","A","B");

S:"h"()=semicircle("A","B");

S:"S"(),"T"(hidden)=intersection("b","h");

