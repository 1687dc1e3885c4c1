N:Strecke
/*
Verbindet zwei Punkte.

Zweiter Absatz
*/
P:A
L:Erster Punkt
T:point
P:g
L:Eine Gerade
T:line
P:k
L:Ein Kreis
T:circle
S:"S"()=segment("A","B");

S:"M"(hidden)=middle("A","B");

