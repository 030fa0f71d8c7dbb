/*
 * Each builder sets up a treatment room in the scene it is given and puts that treatment's tools
 * on the bars, which also fixes the order of their turns.
 */
#pragma once

#include "engine/Scenes.h"

namespace plombix {

void buildGameplayMain(Scene& scene);
void buildGoldenToothTreatment(Scene& scene);
void buildToothCrownTreatment(Scene& scene);
void buildToothReplaceTreatment(Scene& scene);

void buildCareerLevel1(Scene& scene);
void buildCareerLevel2(Scene& scene);
void buildCareerLevel3(Scene& scene);
void buildCareerLevel4(Scene& scene);
void buildCareerLevel5(Scene& scene);
void buildCareerLevel6(Scene& scene);
void buildCareerLevel7(Scene& scene);
void buildCareerLevel8(Scene& scene);

} // namespace plombix
