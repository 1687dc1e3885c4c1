#pragma once
// The constructions that make two objects at once, in the order the tools
// and the file reader both use.
class Circle3;
class Circle3Circle;
class DepLine;
class Lineprim;
class Parallel;
class Pointprim;
class Rectangular;

DepLine* makeParallel(Pointprim* point, Lineprim* line);
DepLine* makeRectangular(Pointprim* point, Lineprim* line);
Circle3Circle* makeCircle3(Pointprim* center, Pointprim* radiusFrom, Pointprim* radiusTo);
