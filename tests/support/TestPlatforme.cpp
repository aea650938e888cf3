/*
 * Qt Test runs this slot before the first test function.
 */
#include "TestPlatforme.h"
#include "TestOkolina.h"

void TestPlatforme::initTestCase() { TestOkolina::Pripremi(); }
