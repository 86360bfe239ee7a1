// How long do the vector topics take? Every topic of the two vector
// chapters and each preset sub-kind (see topic_timing.h).
//
//   vectors_timing [--runs N] [--threads N] [--questions N]

#include "topic_timing.h"

// Passes the command line through unchanged, so runTopicTiming reads the --runs, --threads and
// --questions flags. Its return value becomes the process exit status.
int main(int argc, char* argv[])
{
    // The list holds the eight base vector generators, each followed by its preset sub-kinds.
    // Together these are exactly the classes that catalogue/ClassManifest.cpp files under
    // H::Vectors, spelled as the table spells them, including MVectorDotOrthagonalGenerator. The
    // last argument is passed on as it stands.
    return runTopicTiming(argc, argv, "vector",
                          {
                              "MVectorBasicsGenerator",
                              "MVectorBasicsGraphGenerator",
                              "MVectorBasicsCoordinateGenerator",
                              "MVectorBasicsComponentGenerator",
                              "MVectorBasicsAngleGenerator",
                              "MVectorBasicsMagGenerator",
                              "MVectorOperationsGenerator",
                              "MVectorOperationsAddGenerator",
                              "MVectorOperationsOppositeGenerator",
                              "MVectorOperationsScalarGenerator",
                              "MVectorOperationsUnitGenerator",
                              "MVectorDotGenerator",
                              "MVectorDotOrthagonalGenerator",
                              "MVectorDotAngleGenerator",
                              "MVector3DBasicsGenerator",
                              "MPointsIn3DGenerator",
                              "MVector3DOperationsGenerator",
                              "MVector3DCrossGenerator",
                              "MVectorDiagramGenerator",
                              "MVectorDiagramComponentGenerator",
                              "MVectorDiagramResultantGenerator",
                          },
                          508);
}
