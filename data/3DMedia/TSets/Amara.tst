SkinTexture=AmaraSkin.jpg
REyeTexture=AmaraEyeR.jpg
LEyeTexture=AmaraEyeL.jpg
MouthTexture=Mouth.jpg
TongueTexture=Tongue.jpg
UTeethTexture=TeethUpper.jpg
LTeethTexture=TeethLower.jpg
ModelFile=B1.tva
