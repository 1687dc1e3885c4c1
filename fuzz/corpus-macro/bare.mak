N:leer
/*
*/
